/*
 * Finds a per-user directory for the arcade's files by trying XDG_DATA_HOME, then HOME, then the
 * password database entry of the real user id. The first absolute path wins, and an empty path
 * means "not found" at each step. The result is only a path: no directory is created here.
 */
#include "engine/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    // Relative values are invalid for XDG variables and would depend on the working directory.
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeDirectory() {
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest, so a fixed one is used. The strings that
    // entry points to live in this buffer, so pw_dir is copied into a path before the buffer goes.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    std::filesystem::path home(found->pw_dir);
    return home.is_absolute() ? home : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "arcade";
    auto home = HomeDirectory();
    if (home.empty()) return {};
    return home / ".local" / "share" / "arcade";
}

}  // namespace engine
