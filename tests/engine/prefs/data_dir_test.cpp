/*
 * Checks which directory DefaultDataDirectory() picks as the environment varies: an absolute
 * XDG_DATA_HOME first, then HOME, then the account's entry in the password database. Each test
 * sets both variables through scoped overrides before the call, and these put the process-wide
 * values back when their scope ends.
 */
#include "engine/prefs/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // Copied at once, because setenv() below may invalidate the pointer getenv() returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, AnAbsoluteXdgDataHomeWins) {
    EnvOverride xdg("XDG_DATA_HOME", "/srv/xdg");
    EnvOverride home("HOME", "/home/player");
    EXPECT_EQ(DefaultDataDirectory(), "/srv/xdg/arcade");
}

TEST(DataDirectoryTest, AnEmptyOrRelativeXdgDataHomeIsIgnored) {
    EnvOverride home("HOME", "/home/player");
    // The null pointer stands for an unset variable; without the cast the list's elements would
    // not deduce to one type.
    for (const char* value : {"", "relative/data", static_cast<const char*>(nullptr)}) {
        EnvOverride xdg("XDG_DATA_HOME", value);
        EXPECT_EQ(DefaultDataDirectory(), "/home/player/.local/share/arcade") << (value ? value : "unset");
    }
}

TEST(DataDirectoryTest, WithoutHomeTheAccountsHomeIsUsed) {
    EnvOverride xdg("XDG_DATA_HOME", nullptr);
    EnvOverride home("HOME", nullptr);
    passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(DefaultDataDirectory(), std::filesystem::path(entry->pw_dir) / ".local/share/arcade");
}

}  // namespace
}  // namespace engine
