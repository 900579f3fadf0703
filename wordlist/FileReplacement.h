// Writing a file so that a failure never leaves a half-written file in place of
// a good one: the bytes go to a temporary file in the target's folder, which is
// renamed onto the target only once it is complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace zelor {

class FileReplacement {
  public:
    explicit FileReplacement(std::filesystem::path target);
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Each returns false after a failure, with the system's error text in error().
    bool Open();
    bool Write(std::span<const std::uint8_t> bytes);
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Completes the temporary file and renames it onto the target.
    bool Commit();

    const std::string& error() const { return error_; }

  private:
    bool Fail();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    std::string error_;
    bool committed_ = false;
};

}  // namespace zelor
