#include "wordlist/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zelor {

namespace {

FileBytes Failure(std::errc code) {
    return {{}, std::make_error_code(code).message()};
}

// The text of errno after a failed stream operation, with a fallback for
// libraries that leave errno unset.
FileBytes StreamFailure() {
    const int code = errno;
    return {{}, code != 0 ? std::strerror(code) : "read error"};
}

FileBytes ReadKnownSize(std::ifstream& in, std::uintmax_t size) {
    FileBytes result;
    result.bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return StreamFailure();
    return result;
}

FileBytes ReadChunks(std::ifstream& in, std::uintmax_t maxSize) {
    constexpr std::size_t ChunkSize = 1 << 16;
    FileBytes result;
    while (in) {
        const std::size_t used = result.bytes.size();
        result.bytes.resize(used + ChunkSize);
        in.read(reinterpret_cast<char*>(result.bytes.data() + used), ChunkSize);
        result.bytes.resize(used + static_cast<std::size_t>(in.gcount()));
        if (result.bytes.size() > maxSize) return Failure(std::errc::file_too_large);
    }
    if (in.bad()) return StreamFailure();
    return result;
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxSize) {
    std::error_code status;
    if (std::filesystem::is_directory(file, status)) return Failure(std::errc::is_a_directory);
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return StreamFailure();
    try {
        if (!std::filesystem::is_regular_file(file, status)) return ReadChunks(in, maxSize);
        const std::uintmax_t size = std::filesystem::file_size(file, status);
        if (status) return {{}, status.message()};
        if (size > maxSize) return Failure(std::errc::file_too_large);
        return ReadKnownSize(in, size);
    } catch (const std::bad_alloc&) {
        return Failure(std::errc::not_enough_memory);
    }
}

}  // namespace zelor
