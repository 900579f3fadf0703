#include "cli/BenchList.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "wordlist/Compiler.h"

namespace zelor::cli {
namespace {

// A fresh folder under the system's temporary folder, removed with the object:
// the compiler writes a file, and the list loads from one (its graph cache is
// written beside it).
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device random;
        std::error_code error;
        for (int attempt = 0; attempt < 8 && !made_; ++attempt) {
            path_ = std::filesystem::temp_directory_path(error) /
                    ("zelor-bench-" + std::to_string(random()) + std::to_string(random()));
            made_ = !error && std::filesystem::create_directory(path_, error) && !error;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (made_) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    bool Made() const { return made_; }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool made_ = false;
};

}  // namespace

std::optional<WordList> LoadBenchList() {
    const ScratchFolder folder;
    if (!folder.Made()) {
        std::cerr << "zelor-cli: cannot make a temporary folder for the built-in word list\n";
        return std::nullopt;
    }
    const std::string_view text = BenchWordsText();
    const std::vector<std::uint8_t> input(text.begin(), text.end());
    const std::filesystem::path file = folder.Path() / "bench-words";
    WordList words;
    const CompileResult compiled = CompileWordList(input, file, words);
    if (compiled.outcome != CompileOutcome::Written || !words.LoadWordListFrom(file)) {
        std::cerr << "zelor-cli: cannot compile the built-in word list in "
                  << folder.Path().string() << ": " << compiled.error << '\n';
        return std::nullopt;
    }
    return words;
}

}  // namespace zelor::cli
