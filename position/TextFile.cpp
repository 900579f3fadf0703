#include "position/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace zelor {
namespace {

std::string SizeName(std::size_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MiB"
                                      : std::to_string(bytes / 1024) + " KiB";
}

// A name beside `file` that no other writer picks: the file name, a random
// number and ".tmp".
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    std::random_device device;
    std::filesystem::path temporary = file;
    temporary += "." + std::to_string(device()) + ".tmp";
    return temporary;
}

}  // namespace

Reading<std::string> ReadTextStream(std::istream& in, std::string_view name, std::size_t maxBytes) {
    std::string text;
    text.resize(maxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return Reading<std::string>::Refused("cannot read " + std::string(name));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
        return Reading<std::string>::Refused(std::string(name) + " is too large (more than " +
                                             SizeName(maxBytes) + ")");
    }
    return {std::move(text), {}};
}

Reading<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Reading<std::string>::Refused("cannot read " + file.string() + ": " +
                                             std::strerror(errno));
    }
    return ReadTextStream(in, file.string(), maxBytes);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file,
                                               std::string_view contents) {
    const std::filesystem::path temporary = TemporaryBeside(file);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const auto failed = [&](const std::string& reason) {
        out.close();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot write " + file.string() + ": " + reason;
    };
    if (!out) return failed(std::strerror(errno));
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) return failed("the data could not be written");
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) return failed(error.message());
    return std::nullopt;
}

}  // namespace zelor
