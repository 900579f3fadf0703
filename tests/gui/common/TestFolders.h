// A fresh installation folder (ZELOR_HOME) and settings folder
// (XDG_CONFIG_HOME) for one test, removed with everything in them at the end;
// the previous values of both variables come back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace zelor::test {

class TestFolders {
  public:
    TestFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelor-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(home());
        std::filesystem::create_directories(config());
        Set("ZELOR_HOME", home(), savedHome_);
        Set("XDG_CONFIG_HOME", config(), savedConfig_);
    }
    ~TestFolders() {
        Restore("ZELOR_HOME", savedHome_);
        Restore("XDG_CONFIG_HOME", savedConfig_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestFolders(const TestFolders&) = delete;
    TestFolders& operator=(const TestFolders&) = delete;

    std::filesystem::path home() const { return root_ / "home"; }
    std::filesystem::path config() const { return root_ / "config"; }
    // The settings file of this machine's platform layer (not Windows).
    std::filesystem::path settingsFile() const { return config() / "ZoRized" / "ZoRized.conf"; }

  private:
    static void Set(const char* name, const std::filesystem::path& value,
                    std::optional<std::string>& saved) {
        if (const char* old = std::getenv(name)) saved = old;
        setenv(name, value.c_str(), 1);
    }
    static void Restore(const char* name, const std::optional<std::string>& saved) {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::filesystem::path root_;
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedConfig_;
};

}  // namespace zelor::test
