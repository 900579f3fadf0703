// The installation folders: the user's folder first, then zelor/ under each
// folder of XDG_DATA_DIRS; and the cache folder for files the program can make
// again. Each case sets the environment over a fresh temporary root, which "@"
// stands for.
#include "platform/InstallFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CompiledFile.h"
#include "tests/common/ScopedEnvironment.h"

namespace zelor {
namespace {

using Variables = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A temporary root with the environment of one case.
class Scene {
  public:
    explicit Scene(const Variables& variables, const std::vector<std::string>& files = {}) {
        for (const auto& [name, value] : variables)
            environment_.Set(name, value ? std::optional(Expand(*value)) : std::nullopt);
        for (const std::string& file : files) {
            std::filesystem::create_directories((root_ / file).parent_path());
            std::ofstream{root_ / file};
        }
    }
    std::filesystem::path At(const std::string& path) const {
        return path.empty() ? std::filesystem::path() : std::filesystem::path(Expand(path));
    }

  private:
    std::string Expand(std::string text) const {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, root_.path().string());
        return text;
    }

    test::TempFolder root_;
    test::ScopedEnvironment environment_;
};

struct FindCase {
    const char* name;
    Variables variables;
    std::vector<std::string> files;  // under the root
    std::string found;
};

TEST(InstallFolders, AFileIsReadFromTheFirstFolderThatHoldsIt) {
    const Variables system{{"ZELOR_HOME", "@/user"}, {"XDG_DATA_DIRS", "@/a:@/b"}};
    const FindCase cases[] = {
        {"the user's folder wins",
         system,
         {"user/Zelor.sp", "a/zelor/Zelor.sp"},
         "@/user/Zelor.sp"},
        {"missing from the user's folder", system, {"b/zelor/Zelor.sp"}, "@/b/zelor/Zelor.sp"},
        {"the first system folder in order",
         system,
         {"a/zelor/Zelor.sp", "b/zelor/Zelor.sp"},
         "@/a/zelor/Zelor.sp"},
        {"nowhere: the user's folder names it", system, {"a/Zelor.sp"}, "@/user/Zelor.sp"},
        {"another file does not count", system, {"a/zelor/Zelor.fr"}, "@/user/Zelor.sp"},
        {"the XDG data folder without ZELOR_HOME",
         {{"ZELOR_HOME", std::nullopt}, {"XDG_DATA_HOME", "@/data"}, {"XDG_DATA_DIRS", "@/a"}},
         {"data/zelor/Zelor.sp", "a/zelor/Zelor.sp"},
         "@/data/zelor/Zelor.sp"},
        {"the home's data folder without either",
         {{"ZELOR_HOME", ""}, {"XDG_DATA_HOME", std::nullopt}, {"HOME", "@/home"}},
         {"home/.local/share/zelor/Zelor.sp"},
         "@/home/.local/share/zelor/Zelor.sp"},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene scene(c.variables, c.files);
        EXPECT_EQ(InstallFolders::FromEnvironment().Find("Zelor.sp"), scene.At(c.found));
    }
}

struct SystemCase {
    std::optional<std::string> dataDirs;
    std::vector<std::string> folders;
};

TEST(InstallFolders, SystemFoldersFollowXdgDataDirs) {
    const std::vector<std::string> standard{"/usr/local/share/zelor", "/usr/share/zelor"};
    const SystemCase cases[] = {
        {std::nullopt, standard},
        {"", standard},
        {"@/a:@/b", {"@/a/zelor", "@/b/zelor"}},
        {"b::@/b:", {"@/b/zelor"}},  // relative and empty entries mean nothing
    };
    for (const SystemCase& c : cases) {
        SCOPED_TRACE(c.dataDirs.value_or("(unset)"));
        const Scene scene({{"XDG_DATA_DIRS", c.dataDirs}});
        std::vector<std::filesystem::path> expected;
        for (const std::string& folder : c.folders)
            expected.push_back(scene.At(folder));
        EXPECT_EQ(SystemDataFolders(), expected);
    }
}

TEST(InstallFolders, AFolderNamedOnPurposeIsTheOnlyOne) {
    const Scene scene({{"XDG_DATA_DIRS", "@/a"}}, {"a/zelor/Zelor.sp"});
    const InstallFolders only(scene.At("@/user"));
    EXPECT_EQ(only.Find("Zelor.sp"), scene.At("@/user/Zelor.sp"));
    EXPECT_EQ(only.user(), scene.At("@/user"));
}

struct CacheCase {
    const char* name;
    Variables variables;
    std::string folder;
};

TEST(CacheFolder, FollowsTheXdgCacheFolder) {
    const CacheCase cases[] = {
        {"XDG_CACHE_HOME", {{"XDG_CACHE_HOME", "@/cache"}, {"HOME", "@/home"}}, "@/cache/zelor"},
        {"home's cache by default",
         {{"XDG_CACHE_HOME", std::nullopt}, {"HOME", "@/home"}},
         "@/home/.cache/zelor"},
        {"a relative XDG_CACHE_HOME means nothing",
         {{"XDG_CACHE_HOME", "cache"}, {"HOME", "@/home"}},
         "@/home/.cache/zelor"},
        {"no home, no cache folder", {{"XDG_CACHE_HOME", ""}, {"HOME", std::nullopt}}, ""},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene scene(c.variables);
        EXPECT_EQ(CacheFolder(), scene.At(c.folder));
    }
}

}  // namespace
}  // namespace zelor
