// Where the program's files live: the word lists, images and help pages.
// ZELOR_HOME names the folder when set (tests, portable installs); otherwise
// c:\zelor on Windows and $XDG_DATA_HOME/zelor (default ~/.local/share/zelor)
// elsewhere. Plain C++ so that the command-line tool can use it too.
#pragma once

#include <filesystem>

namespace zelor {

std::filesystem::path InstallFolder();

}  // namespace zelor
