// Every screen of scripts/screens.txt, reached by its replay at the three shapes every screen must
// work at, has no widget hidden, cut or overflowing (support/layout_rules.h). The replays found
// their screens on this build's physics, so a replay that no longer reaches its screen fails too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/arcade_run.h"
#include "support/layout_rules.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width, height;
    // The insets of the notch and the home indicator of a tall phone: left, top, right, bottom.
    const char* safeArea;
};

constexpr Shape kShapes[] = {
    {"9x16", 720, 1280, nullptr},
    {"9x19_5", 720, 1560, "0,84,0,64"},
    {"3x4", 960, 1280, nullptr},
};

struct ScreenCase {
    std::string name;
    int frame = 0;
    std::string replay;
    std::string shown;
    Shape shape;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name << " at " << c.shape.width << "x" << c.shape.height;
}

struct ScreenList {
    std::vector<ScreenCase> cases;
    std::vector<std::string> unreadable;  // lines that name no screen, frame and object path
};

const ScreenList& Listed() {
    static const ScreenList listed = [] {
        ScreenList l;
        std::ifstream file(fs::path(ARCADE_SOURCE_DIR) / "scripts/screens.txt");
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> f;
            std::stringstream in(line);
            for (std::string field; std::getline(in, field, '|');) f.push_back(field);
            int frame = 0;
            const bool framed = f.size() >= 2 && !f[1].empty() &&
                                f[1].find_first_not_of("0123456789") == std::string::npos && f[1].size() < 7;
            if (framed) frame = std::stoi(f[1]);
            if (f.size() < 4 || f[0].empty() || !framed || f[3].empty()) {
                l.unreadable.push_back(line);
                continue;
            }
            for (const Shape& shape : kShapes) l.cases.push_back({f[0], frame, f[2], f[3], shape});
        }
        return l;
    }();
    return listed;
}

TEST(ScreenList, EveryLineNamesAScreenAFrameAndWhatIsShown) {
    for (const std::string& line : Listed().unreadable) ADD_FAILURE() << "unreadable line: " << line;
}

// Every game folder is built into the arcade, so each lists its screens (named <game>_...) from the
// day it lands, and the check covers them with no change here.
TEST(ScreenList, EveryGameListsItsScreens) {
    std::set<std::string> games;
    for (const ScreenCase& c : Listed().cases) games.insert(c.name.substr(0, c.name.find('_')));
    for (const auto& entry : fs::directory_iterator(fs::path(ARCADE_SOURCE_DIR) / "games")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || !fs::exists(entry.path() / (name + ".cpp"))) continue;
        EXPECT_TRUE(games.count(name)) << "scripts/screens.txt lists no screen of " << name;
    }
}

class ScreenLayout : public arcade_run::ArcadeRunTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ScreenLayout() : ArcadeRunTest({ARCADE_BINARY, "arcade-screen-layout"}) {}
};

bool Shown(const std::string& sceneDump, const std::string& pattern) {
    std::regex line("^(" + pattern + ")(\tactive|$)", std::regex::extended);
    std::istringstream in(sceneDump);
    for (std::string l; std::getline(in, l);)
        if (std::regex_search(l, line)) return true;
    return false;
}

TEST_P(ScreenLayout, NothingHiddenCutOrOverflowing) {
    const ScreenCase& c = GetParam();
    std::vector<std::string> args = {"--headless",
                                     "--size",
                                     std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height),
                                     "--dt",
                                     "0.0333",
                                     "--frames",
                                     std::to_string(c.frame + 1),
                                     "--data-dir",
                                     Dir("data"),
                                     "--dump-scene",
                                     "--dump-ui"};
    if (!c.replay.empty()) {
        // Where the play differs at a shape, a replay of its own for it: name.<shape>.txt.
        fs::path replays = fs::path(ARCADE_SOURCE_DIR) / "scripts/screenshots";
        fs::path own = replays / (fs::path(c.replay).stem().string() + "." + c.shape.name + ".txt");
        args.push_back("--replay");
        args.push_back((fs::exists(own) ? own : replays / c.replay).string());
    }
    if (c.shape.safeArea) {
        args.push_back("--set");
        args.push_back(std::string("device.safe_area=") + c.shape.safeArea);
    }
    arcade_run::RunResult run = RunArcade(args);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(Shown(run.out, c.shown)) << c.shown << " is not shown at frame " << c.frame
                                         << ": the replay no longer reaches its screen at this shape";
    std::string error;
    std::optional<layout_rules::Screen> screen = layout_rules::ParseDump(run.out, &error);
    ASSERT_TRUE(screen) << error;
    std::string faults;
    for (const std::string& fault : layout_rules::FindFaults(*screen)) faults += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << c.name << " at " << c.shape.width << "x" << c.shape.height << ":"
                                << faults;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(Listed().cases),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return info.param.name + "_" + info.param.shape.name;
                         });

}  // namespace
