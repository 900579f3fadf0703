#include "wordlist/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace zelor {

namespace {

// A name beside the target that no file has yet: ".NAME.XXXXXXXX.tmp".
std::filesystem::path UnusedTemporaryName(const std::filesystem::path& target) {
    std::random_device random;
    std::filesystem::path candidate;
    std::error_code status;
    do {
        char suffix[9];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        candidate = target;
        std::string name = ".";
        name.append(target.filename().string()).append(".").append(suffix).append(".tmp");
        candidate.replace_filename(name);
    } while (std::filesystem::exists(std::filesystem::symlink_status(candidate, status)));
    return candidate;
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement() {
    if (committed_ || temporary_.empty()) return;
    out_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

bool FileReplacement::Fail() {
    const int code = errno;
    error_ = code != 0 ? std::strerror(code) : "write error";
    return false;
}

bool FileReplacement::Open() {
    temporary_ = UnusedTemporaryName(target_);
    errno = 0;
    out_.open(temporary_, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out_) {
        temporary_.clear();  // nothing was created
        return Fail();
    }
    return true;
}

bool FileReplacement::Write(std::span<const std::uint8_t> bytes) {
    errno = 0;
    out_.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return out_ ? true : Fail();
}

bool FileReplacement::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    errno = 0;
    out_.seekp(static_cast<std::streamoff>(offset));
    return out_ ? Write(bytes) : Fail();
}

bool FileReplacement::Commit() {
    errno = 0;
    out_.close();
    if (!out_) return Fail();
    std::error_code status;
    std::filesystem::rename(temporary_, target_, status);
    if (status) {
        error_ = status.message();
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace zelor
