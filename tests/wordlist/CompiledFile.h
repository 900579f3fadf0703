// Test support: compiled word-list files built independently of the compiler,
// and temporary folders to put them in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelor::test {

// The bytes of a compiled file holding these words (capitals, 2..15 letters),
// entries of a length ordered by key; anagrams keep their given order.
std::vector<std::uint8_t> CompiledFileBytes(const std::vector<std::string>& words);

// The compiler's steps done literally (quadratic exchange sorts included): the
// expected bytes of the compiled file of this text. Kept in the tests as the reference.
std::vector<std::uint8_t> ReferenceCompile(std::string_view text);

// The exchange sort of entries of entryBytes, by their first keyBytes bytes, literally.
std::vector<std::uint8_t> LiteralExchangeSort(std::vector<std::uint8_t> entries,
                                              std::size_t entryBytes, std::size_t keyBytes);

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file);

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace zelor::test
