// Where the program's files live: the word lists, images and help pages.
//
// The user's folder comes first: ZELOR_HOME when set (tests, portable installs);
// otherwise c:\zelor on Windows and $XDG_DATA_HOME/zelor (default
// ~/.local/share/zelor) elsewhere. A file that the user's folder does not hold
// is read from the system's data folders, zelor/ under each of $XDG_DATA_DIRS
// (default /usr/local/share:/usr/share), where a package installs it; so an
// installed program works for a user whose own folder is empty, and a file the
// user puts in their folder wins over the installed one. A file the program
// makes for the user (a compiled list) goes to the user's folder, never to the
// system's. Plain C++ so that the command-line tool can use it too.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace zelor {

// The user's folder.
std::filesystem::path InstallFolder();

// zelor/ under each absolute folder of $XDG_DATA_DIRS, in its order; none on Windows.
std::vector<std::filesystem::path> SystemDataFolders();

// The folder for files the program can make again (the word graph cache) when
// the folder of their source cannot be written: $XDG_CACHE_HOME/zelor (default
// ~/.cache/zelor), %LOCALAPPDATA%\zelor on Windows; empty when the environment
// names no such folder.
std::filesystem::path CacheFolder();

// The folders searched for one of the program's files, the user's first.
class InstallFolders {
  public:
    // A single folder (tests, a folder named on purpose) or an explicit search order.
    InstallFolders(std::filesystem::path user = {}, std::vector<std::filesystem::path> system = {})
        : user_(std::move(user)), system_(std::move(system)) {}
    // The user's folder, then the system's data folders, as the environment names them.
    static InstallFolders FromEnvironment();

    // The folder the program writes into.
    const std::filesystem::path& user() const { return user_; }
    // The file `name` in the first folder that holds it; in the user's folder
    // when none does, so that a report names the place where it belongs.
    std::filesystem::path Find(std::string_view name) const;

  private:
    std::filesystem::path user_;
    std::vector<std::filesystem::path> system_;
};

}  // namespace zelor
