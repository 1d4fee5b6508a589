/*
 * Checks which URLs may be opened, what is recorded or warned about, and how the external opener
 * program is started. An accepted URL is recorded in any case, but a process is started only while
 * launching is enabled. The launch tests point the opener at a small script in a temporary
 * directory and read back the arguments it received. Since the opener runs as a separate process,
 * they wait for it before looking at its output.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::ClearOpened();
        // Launching is off by default here, so a test that forgets to set a fake opener does not
        // start a real program.
        UrlOpener::SetLaunchEnabled(false);
        UrlOpener::SetOpenerProgram("xdg-open");
        UrlOpener::SetStoreScheme("");
    }
    void TearDown() override {
        // The wait comes before the directory is removed, because a running script may still be
        // writing into it.
        EXPECT_TRUE(UrlOpener::WaitForOpeners(5s));
        SetUp();
        // The path is empty unless the test made a fake opener.
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // A fake opener that writes its argument count and arguments, one a line, to <dir>/argv.
    fs::path MakeFakeOpener() {
        // mkdtemp replaces the X characters in place, so it needs a writable array and not a
        // string literal.
        char pattern[] = "/tmp/url_opener_test.XXXXXX";
        dir_ = mkdtemp(pattern);
        const fs::path script = dir_ / "opener";
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before it is made executable.
        std::ofstream(script)
            << "#!/bin/sh\n"
               "out=\"$(dirname \"$0\")/argv\"\n"
               "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out\"\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    // A missing file gives an empty text, which then fails the comparison in the caller.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    LogCapture log_;
};

TEST_F(UrlOpenerTest, AcceptsOnlyWebMailAndTheConfiguredStoreScheme) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The scheme is matched without regard to case, and web addresses need "//" and a host. A
    // space is allowed inside a mail subject but not at the start, control characters are refused,
    // and so is a URL of more than 9000 characters.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/app?id=com.x.y&ref=menu", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mailto:feedback@example.com?subject=Hi%20there", true},
        {"mailto:someone@example.com?subject=Two words", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"", false},
        {"http", false},
        {"http:", false},
        {"http://", false},
        {"http:///path-without-host", false},
        {"http:example.com", false},
        {"mailto:", false},
        {"//example.com/no-scheme", false},
        {" https://example.com/leading-space", false},
        {"https://example.com/\nnext-line", false},
        {"https://example.com/\x7f", false},
        {"httpx://example.com", false},
        {"market://details?id=com.x.y", false},  // no store scheme configured
        {"https://example.com/" + std::string(9000, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(UrlOpenerTest, ConfiguredStoreSchemeIsAccepted) {
    // The configured name is matched without regard to case and as a whole: "market" fits,
    // "marketing" does not, and nothing after the colon is refused.
    UrlOpener::SetStoreScheme("Market");
    EXPECT_TRUE(UrlOpener::IsAllowed("market://details?id=com.x.y"));
    EXPECT_FALSE(UrlOpener::IsAllowed("market:"));
    EXPECT_FALSE(UrlOpener::IsAllowed("marketing://x"));
}

TEST_F(UrlOpenerTest, RecordsAcceptedUrlsAndWarnsAboutRefusedOnes) {
    EXPECT_TRUE(UrlOpener::Open("https://example.com/a"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(UrlOpener::Open("mailto:a@example.com"));
    EXPECT_EQ(UrlOpener::Opened(),
              (std::vector<std::string>{"https://example.com/a", "mailto:a@example.com"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "file:///etc/passwd"));
    // Exactly one warning means the two accepted URLs caused none.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1u);

    UrlOpener::ClearOpened();
    EXPECT_TRUE(UrlOpener::Opened().empty());
}

TEST_F(UrlOpenerTest, PassesTheUrlAsOneLiteralArgumentWithoutAShell) {
    const fs::path opener = MakeFakeOpener();
    UrlOpener::SetOpenerProgram(opener.string());
    UrlOpener::SetLaunchEnabled(true);
    const std::string d = dir_.string();
    // Each fragment would create its own file if a shell read the URL: after a semicolon, in $( ),
    // in backticks or behind a pipe. The spaces and quotes also show that the text is not split.
    const std::string url = "https://example.com/?a=1;touch " + d + "/semicolon&b=$(touch " + d +
                            "/dollar)&c=`touch " + d + "/backtick`&d='\"|touch " + d + "/pipe\"'";

    ASSERT_TRUE(UrlOpener::Open(url));
    ASSERT_TRUE(UrlOpener::WaitForOpeners(5s));
    // The leading 1 is the argument count, followed by the unchanged URL.
    EXPECT_EQ(Read(dir_ / "argv"), "1\n" + url + "\n");
    for (const char* name : {"semicolon", "dollar", "backtick", "pipe"}) {
        EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    }
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{url});
}

TEST_F(UrlOpenerTest, RecordsWithoutSpawningWhileLaunchingIsOff) {
    EXPECT_FALSE(UrlOpener::LaunchEnabled());
    const fs::path opener = MakeFakeOpener();
    // A working opener is set on purpose, so that the missing argv file can only come from
    // launching being off.
    UrlOpener::SetOpenerProgram(opener.string());

    ASSERT_TRUE(UrlOpener::Open("https://example.com/quiet"));
    ASSERT_TRUE(UrlOpener::WaitForOpeners(5s));
    EXPECT_FALSE(fs::exists(dir_ / "argv"));
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{"https://example.com/quiet"});
}

TEST_F(UrlOpenerTest, MissingOpenerIsLoggedAndTheUrlStillRecorded) {
    UrlOpener::SetOpenerProgram("/nonexistent/opener-program");
    UrlOpener::SetLaunchEnabled(true);
    EXPECT_TRUE(UrlOpener::Open("https://example.com/"));
    // There is no wait before this check, so the failed start must be logged before Open returns.
    // Open still answers true, because its result tells whether the URL was accepted.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "/nonexistent/opener-program"));
    EXPECT_EQ(UrlOpener::Opened().size(), 1u);
}

}  // namespace
}  // namespace engine
