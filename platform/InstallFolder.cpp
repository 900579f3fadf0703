#include "platform/InstallFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace zelor {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return std::filesystem::path(value);
}

// Folders of a ':'-separated list; relative entries mean nothing and are left out.
std::vector<std::filesystem::path> AbsoluteFolders(std::string_view list) {
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(':'), list.size());
        const std::filesystem::path folder(list.substr(0, end));
        if (folder.is_absolute()) folders.push_back(folder);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return folders;
}

}  // namespace

std::filesystem::path InstallFolder() {
    if (auto home = FromEnvironment("ZELOR_HOME"); !home.empty()) return home;
#ifdef _WIN32
    return std::filesystem::path("c:\\zelor");
#else
    if (auto data = FromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "zelor";
    return FromEnvironment("HOME") / ".local" / "share" / "zelor";
#endif
}

std::vector<std::filesystem::path> SystemDataFolders() {
#ifdef _WIN32
    return {};
#else
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::vector<std::filesystem::path> folders =
        AbsoluteFolders(value != nullptr && *value != '\0' ? value : "/usr/local/share:/usr/share");
    for (std::filesystem::path& folder : folders)
        folder /= "zelor";
    return folders;
#endif
}

std::filesystem::path CacheFolder() {
#ifdef _WIN32
    const std::filesystem::path local = FromEnvironment("LOCALAPPDATA");
    return local.is_absolute() ? local / "zelor" : std::filesystem::path();
#else
    if (auto cache = FromEnvironment("XDG_CACHE_HOME"); cache.is_absolute()) return cache / "zelor";
    const std::filesystem::path home = FromEnvironment("HOME");
    return home.is_absolute() ? home / ".cache" / "zelor" : std::filesystem::path();
#endif
}

InstallFolders InstallFolders::FromEnvironment() {
    return InstallFolders(InstallFolder(), SystemDataFolders());
}

std::filesystem::path InstallFolders::Find(std::string_view name) const {
    std::error_code error;
    if (std::filesystem::exists(user_ / name, error)) return user_ / name;
    for (const std::filesystem::path& folder : system_) {
        if (std::filesystem::exists(folder / name, error)) return folder / name;
    }
    return user_ / name;
}

}  // namespace zelor
