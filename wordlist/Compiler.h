// The word-list compiler: a plain-text word list in, a compiled word-list file
// out. A word is a maximal run of the capitals A-Z; every other byte separates
// words. Words of 2 to 15 letters are compiled, each occurrence once (duplicates
// stay); shorter and longer runs are skipped.
//
// The compiler uses the word list's data as its work buffer and leaves it empty
// in every case, so that no partly filled buffer is ever taken for a list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "wordlist/WordList.h"

namespace zelor {

// What the compiler reports for each word length, once its section is sorted.
struct CompileLine {
    int length = 0;
    std::int64_t wordCount = 0;
    std::int64_t sectionSize = 0;  // bytes: 2 x length x wordCount
    std::int64_t fileOffset = 0;   // where the section starts in the file
};

// "length  count  size  offset": the four numbers in decimal, two blanks apart,
// e.g. "2  1  4  69".
std::string FormatCompileLine(const CompileLine& line);

struct CompileProgress {
    std::function<void(int length)> lengthStarted;              // before each length 2..15
    std::function<void(const CompileLine& line)> lineProduced;  // after its section is sorted
};

enum class CompileOutcome {
    Written,          // the output file is complete and in place
    InputUnreadable,  // no output was made
    OutputFailed,     // the output could not be made; a file already there is untouched
};

struct CompileResult {
    CompileOutcome outcome = CompileOutcome::Written;
    std::string error;  // the system's error text when not Written
};

// Compiles the input bytes into the file at output, replacing it only once the
// new file is complete.
CompileResult CompileWordList(std::span<const std::uint8_t> input,
                              const std::filesystem::path& output, WordList& words,
                              const CompileProgress& progress = {});

// The same from an input file read whole. An input that cannot be read gives
// InputUnreadable (the work buffer is emptied all the same); callers that must
// leave the list alone for a missing file test its existence first.
CompileResult CompileWordListFile(const std::filesystem::path& input,
                                  const std::filesystem::path& output, WordList& words,
                                  const CompileProgress& progress = {});

}  // namespace zelor
