#include "platform/InstallFolder.h"

#include <cstdlib>

namespace zelor {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return std::filesystem::path(value);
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

}  // namespace zelor
