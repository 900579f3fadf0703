#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CompiledFile.h"
#include "position/TextFile.h"

namespace zelor {
namespace {

using test::TempFolder;

std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

TEST(TextFile, WritesThroughATemporaryFileAndReadsBack) {
    const TempFolder folder;
    const auto file = folder / "game.cgp";
    EXPECT_EQ(WriteFileAtomically(file, "old"), std::nullopt);
    EXPECT_EQ(WriteFileAtomically(file, "new text"), std::nullopt);
    EXPECT_EQ(ReadTextFile(file, 64).value, "new text");
    EXPECT_EQ(FilesIn(folder.path()), 1u);  // no temporary file is left behind

    const Reading<std::string> large = ReadTextFile(file, 4);
    EXPECT_FALSE(large.value);
    EXPECT_EQ(large.error, file.string() + " is too large (more than 4 bytes)");
    std::istringstream in(std::string(2048, 'x'));
    EXPECT_EQ(ReadTextStream(in, "the standard input", 1024).error,
              "the standard input is too large (more than 1 KiB)");
}

TEST(TextFile, AFailedWriteLeavesTheFileAsItWas) {
    const TempFolder folder;
    const auto file = folder / "keep.txt";
    ASSERT_EQ(WriteFileAtomically(file, "good"), std::nullopt);
    // A folder in the way of the rename: the write fails, the old file stays.
    std::filesystem::create_directory(folder / "taken");
    std::filesystem::create_directory(folder / "taken" / "inner");
    const auto error = WriteFileAtomically(folder / "taken", "lost");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->rfind("cannot write " + (folder / "taken").string() + ": ", 0), 0u);
    EXPECT_EQ(ReadTextFile(file, 64).value, "good");
    EXPECT_EQ(FilesIn(folder.path()), 2u);
    const auto missing = WriteFileAtomically(folder / "no" / "such" / "folder.txt", "x");
    EXPECT_TRUE(missing.has_value());
    EXPECT_EQ(ReadTextFile(folder / "none", 64).error,
              "cannot read " + (folder / "none").string() + ": No such file or directory");
}

}  // namespace
}  // namespace zelor
