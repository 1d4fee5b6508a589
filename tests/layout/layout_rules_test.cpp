// The layout check's rules on small screens written as `arcade --dump-ui` prints them: each fault
// kind with the case it is there for and the cases it must let pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/layout_rules.h"

namespace {

using layout_rules::FindFaults;
using layout_rules::ParseDump;

// A 100 x 200 screen whose safe area leaves 20 pixels at the top, then the widget lines.
std::string Dump(const std::vector<std::string>& widgets) {
    // Boxes are x0,y0,x1,y1 with y growing upwards, so the top edge is the larger y. Text drawn
    // from 172 to 192 thus runs 12 pixels past the safe area's 180. The fields are split by tabs,
    // which lets paths hold spaces.
    std::string dump = "screen\t100.0\t200.0\nsafe\t0.0\t0.0\t100.0\t180.0\n";
    for (const std::string& w : widgets) dump += w + "\n";
    return dump;
}

// A screen that can't be read gives one made-up fault as well as the failed check, so the caller
// never uses an empty result and a case that expects no faults can't pass by accident.
std::vector<std::string> Faults(const std::vector<std::string>& widgets) {
    std::string error;
    auto screen = ParseDump(Dump(widgets), &error);
    EXPECT_TRUE(screen) << error;
    return screen ? FindFaults(*screen) : std::vector<std::string>{"unreadable"};
}

// The fields are the kind, "interactive" or "-", the layout box, the box really drawn, the path,
// then optional attributes. Colours are red, green, blue, alpha in hex. This and the next three
// strings must stay above kCases, which copies them while the program's globals are set up in the
// order they are written.
const std::string kCard = "image\t-\t10,10,90,90\t10,10,90,90\tCanvas/Card\tcolor=FFFFFFFF\tshape=rounded:8";
// The glyphs, 22 to 70 across and 44 to 56 up, are smaller than the layout box, so a case can tell
// which of the two boxes a rule measures.
const std::string kText =
    "text\t-\t20,40,80,60\t22,44,70,56\tCanvas/Card/Title\tcolor=000000FF\ttext=\"PLAY\"";
// "hits" marks a widget that takes presses and "handler" names the object that answers them.
// Widgets with the same handler may lie over each other, as a press on either does the same thing.
const std::string kButton =
    "image\tinteractive\t20,20,80,35\t20,20,80,35\tCanvas/Card/Go\tcolor=FF0000FF\thits\thandler=Canvas/Card/"
    "Go";
// Over kText it hides x 60 to 70 and y 44 to 56, the 10 x 12 pixels the case expects; by the
// layout box it would be 20 x 20. Over kButton it hides x 60 to 80 and y 30 to 35, so 20 x 5.
const std::string kPanel =
    "image\tinteractive\t60,30,100,70\t60,30,100,70\tOverlay/Promo\tcolor=3040F0FF\thits\thandler=Overlay/"
    "Promo";

// Each case becomes a test of its own. Giving just the start of a fault lets a case leave out the
// measurements at its end when they don't matter.
struct Case {
    const char* name;
    std::vector<std::string> widgets;
    std::vector<std::string> faultStarts;  // the start of each fault, in order
};

class Rules : public ::testing::TestWithParam<Case> {};

TEST_P(Rules, FindTheFaultsOfTheScreen) {
    std::vector<std::string> faults = Faults(GetParam().widgets);
    // The counts are compared first and stop the test when they differ, because the loop uses one
    // index for both lists. All faults are printed, so an unexpected one can be read at once.
    ASSERT_EQ(faults.size(), GetParam().faultStarts.size()) << ::testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i)
        EXPECT_EQ(faults[i].rfind(GetParam().faultStarts[i], 0), 0u) << faults[i];
}

// Widgets are listed in drawing order, so a later one can cover an earlier one. The badge overlaps
// the button by 3 pixels (77 to 80) and passes, while the panel's 5 pixel overlap is reported. An
// image with alpha 0 hides no text, but with "hits" it still covers a button. A dim is excused
// when it carries "overlay", which does not excuse a panel drawn over that dialog. Score's glyphs
// span 15 to 75 in a box from 20 to 60, hence left 5 and right 15. A new rule needs a case that
// fails and one that passes.
const Case kCases[] = {
    {"AClearCard", {kCard, kText, kButton}, {}},
    {"APanelOverAButtonAndAText",
     {kCard, kText, kButton, kPanel},
     {"covered: text Canvas/Card/Title \"PLAY\" lies under image Overlay/Promo (10 px x 12 px)",
      "covered: image Canvas/Card/Go lies under image Overlay/Promo (20 px x 5 px)"}},
    {"AnOverlapWithinTheTolerance",
     {kCard, kButton, "image\t-\t77,20,95,40\t77,20,95,40\tCanvas/Badge\tcolor=00FF00FF"},
     {}},
    {"ALabelOnItsOwnButton",
     {kCard, kButton, "text\t-\t20,20,80,35\t30,22,70,33\tCanvas/Card/Go/Label\tcolor=FFFFFFFF\ttext=\"GO\""},
     {}},
    {"TheFaceOfAButtonWhoseHolderTakesThePresses",
     {"image\tinteractive\t20,20,80,35\t20,20,80,35\tCanvas/GoHolder\talpha=0.0\thits\thandler=Canvas/"
      "GoHolder",
      "image\t-\t20,20,80,35\t20,20,80,35\tCanvas/GoHolder/Face\tcolor=FF0000FF",
      "image\tinteractive\t20,20,80,35\t20,20,80,35\tCanvas/Card/Go\tcolor=FF0000FF\thits\thandler=Canvas/"
      "GoHolder",
      "image\t-\t20,20,80,35\t20,20,80,35\tCanvas/GoHolder/Face/Shine\tcolor=FFFFFF80"},
     {}},
    {"ADimTheDialogDeclares",
     {kCard, kText,
      "image\t-\t0,0,100,200\t0,0,100,200\tCanvas/Dialog\talpha=0.6\tcolor=00000099\toverlay=Canvas/Dialog",
      "text\t-\t10,100,90,120\t20,104,80,116\tCanvas/Dialog/Title\tcolor=FFFFFFFF\toverlay=Canvas/"
      "Dialog\ttext=\"PAUSED\""},
     {}},
    {"AnUndeclaredDim",
     {kCard, kText, "image\t-\t0,0,100,200\t0,0,100,200\tCanvas/Dim\talpha=0.6\tcolor=00000099"},
     {"covered: text Canvas/Card/Title \"PLAY\" lies under image Canvas/Dim"}},
    {"APanelOverADeclaredDialog",
     {"text\t-\t10,100,90,120\t20,104,80,116\tCanvas/Dialog/Title\tcolor=000000FF\toverlay=Canvas/"
      "Dialog\ttext=\"PAUSED\"",
      "image\t-\t60,90,100,130\t60,90,100,130\tOverlay/Promo\tcolor=3040F0FF"},
     {"covered: text Canvas/Dialog/Title \"PAUSED\" lies under image Overlay/Promo"}},
    {"AnInvisibleTargetOverAButtonTakesItsPresses",
     {kButton, "image\t-\t0,0,100,100\t0,0,100,100\tCanvas/Catcher\talpha=0.0\thits"},
     {"covered: image Canvas/Card/Go lies under image Canvas/Catcher"}},
    {"AnInvisibleImageOverAText", {kText, "image\t-\t0,0,100,100\t0,0,100,100\tCanvas/Glass\talpha=0.0"}, {}},
    {"TheShadowCopyUnderAText",
     {"text\t-\t20,40,80,60\t23,43,71,55\tCanvas/Title/Shadow\talpha=0.3\tcolor=0000004D\ttext=\"PLAY\"",
      "text\t-\t20,40,80,60\t22,44,70,56\tCanvas/Title/Text\tcolor=FFFFFFFF\ttext=\"PLAY\""},
     {}},
    {"ATapAnywhereLayerUnderItsWords",
     {"image\tinteractive\t0,0,100,200\t0,0,100,200\tCanvas/"
      "TapArea\talpha=0.2\tcolor=00000033\thits\thandler=Canvas/"
      "TapArea",
      "text\t-\t10,100,90,120\t20,104,80,116\tCanvas/Hint\tcolor=FFFFFFFF\ttext=\"tap\""},
     {}},
    {"ATextPastTheSafeArea",
     {"text\t-\t10,170,90,195\t20,172,80,192\tCanvas/Level\tcolor=FFFFFFFF\ttext=\"Level 1\""},
     {"cut: text Canvas/Level \"Level 1\" runs past the safe area (top 12 px)"}},
    {"AButtonPastTheScreenEdge",
     {"image\tinteractive\t-20,20,30,40\t-20,20,30,40\tCanvas/Back\tcolor=FFFFFFFF\thits\thandler=Canvas/"
      "Back"},
     {"cut: image Canvas/Back runs past the screen edge (left 20 px)"}},
    {"AWorldFigureIsCutOnlyByTheScreen",
     {"figure\t-\t5,150,95,195\t5,150,95,195\tMaze\tworld",
      "figure\t-\t-10,20,110,100\t-10,20,110,100\tRim\tworld"},
     {"cut: figure Rim runs past the screen edge (left 10 px, right 10 px)"}},
    {"AWholeScreenButtonIsNotCut",
     {"image\tinteractive\t0,0,100,200\t0,0,100,200\tCanvas/Touch\talpha=0.0\thits\thandler=Canvas/Touch",
      "image\tinteractive\t0,0,100,200\t0,0,100,200\tCanvas/Dim\tcolor=00000099\thits\thandler=Canvas/Dim"},
     {}},
    {"GlyphsPastTheirBox",
     {"text\t-\t20,40,60,60\t15,44,75,56\tCanvas/Score\tcolor=FFFFFFFF\ttext=\"1234567\""},
     {"overflow: the glyphs of text Canvas/Score \"1234567\" run past its box (left 5 px, right 15 px)"}},
    {"WhiteOnAWhiteCard",
     {kCard, "figure\t-\t30,30,70,70\t30,30,70,70\tCanvas/Card/Gauge\tcolor=F8F8F8FF"},
     {"faint: figure Canvas/Card/Gauge barely stands out"}},
    {"WhiteOnAWhiteCardUnderAFaintTint",
     {kCard, "image\t-\t10,10,90,90\t10,10,90,90\tCanvas/Card/Tint\tcolor=0000FF1A",
      "text\t-\t20,40,80,60\t22,44,70,56\tCanvas/Card/Title\tcolor=FFFFFFFF\ttext=\"PLAY\""},
     {"faint: text Canvas/Card/Title \"PLAY\" barely stands out"}},
    {"WhiteOnTheColoursOfAFigure",
     {kCard, "figure\t-\t20,40,80,60\t20,40,80,60\tCanvas/Card/Gauge\tcolor=1F243033",
      "text\t-\t20,40,40,60\t24,44,36,56\tCanvas/Card/Gauge/Level\tcolor=FFFFFFFF\ttext=\"1\""},
     {}},
    {"WhatADialogsDimHidesIsNeitherCutNorFaint",
     {"text\t-\t10,170,90,195\t20,172,80,192\tCanvas/Level\tcolor=FFFFFFFF\ttext=\"Level 1\"",
      "image\t-\t0,0,100,200\t0,0,100,200\tCanvas/Dialog/Dim\tcolor=00000099\toverlay=Canvas/Dialog"},
     {}},
    {"AScrollViewsSurfaceUnderItsHeader",
     {"image\tinteractive\t0,20,100,160\t0,20,100,160\tCanvas/List\tcolor=4FC3B8FF\thits\thandler=Canvas/"
      "List\tdrags",
      "image\t-\t10,140,60,170\t10,140,60,170\tHeader/Title\tcolor=1F2430FF"},
     {}},
    {"WhiteOnAPicture",
     {"image\t-\t10,10,90,90\t10,10,90,90\tCanvas/Photo\tcolor=FFFFFFFF\tshape=texture",
      "text\t-\t20,40,80,60\t22,44,70,56\tCanvas/Photo/Title\tcolor=FFFFFFFF\ttext=\"PLAY\""},
     {}},
    {"ARoundedCardStretchedOverTheScreen",
     {"image\t-\t0,0,100,200\t0,0,100,200\tCanvas/Dim\tcolor=00000099\tshape=rounded:30",
      "image\t-\t0,0,100,200\t0,0,100,200\tCanvas/Backdrop\tcolor=203040FF\tshape=rect"},
     {"notched: image Canvas/Dim covers the screen with a rounded shape"}},
    {"ADimOverTheSafeAreaAlone",
     {"image\t-\t0,0,100,180\t0,0,100,180\tCanvas/SafeArea/Dim\tcolor=00000099"},
     {"notched: image Canvas/SafeArea/Dim covers the safe area but not the screen"}},
};

// Kept below kCases because ValuesIn needs the finished array's type and length.
INSTANTIATE_TEST_SUITE_P(Screens, Rules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest takes letters, digits and underscores here and wants
                             // each name once, so case names are written as one word.
                             return std::string(info.param.name);
                         });

// The lines before "screen" look like a scene dump, which a run can print ahead of the widgets in
// the same output. The parser has to find its own start.
TEST(RulesDump, LinesBeforeTheScreenAreSkippedAndEveryFieldIsRead) {
    std::string error;
    auto screen =
        ParseDump("MainMenu\nCanvas\tactive\tengine::ui::Canvas\n" +
                      Dump({"text\tinteractive\t1,2,3,4\t1.5,2,3,4\tA/B C\tclip=0,0,2,2\talpha=0.5\t"
                            "color=FF000080\thits\thandler=A\toverlay=A/B C\ttext=\"x \\\"y\\\"\\nz\""}),
                  &error);
    ASSERT_TRUE(screen) << error;
    EXPECT_EQ(screen->height, 200);
    EXPECT_EQ(screen->safe.y1, 180);
    ASSERT_EQ(screen->widgets.size(), 1u);
    const layout_rules::Widget& w = screen->widgets[0];
    EXPECT_TRUE(w.interactive);
    // 1.5 comes from the second box; the layout box starts at 1, so mixing up the two would show
    // here.
    EXPECT_EQ(w.drawn.x0, 1.5f);
    EXPECT_EQ(w.path, "A/B C");
    // The drawn box 1.5,2,3,4 cut to the clip 0,0,2,2 leaves x from 1.5 to 2 and y from 2 to 2: a
    // box with no height, still returned with its edges in order.
    EXPECT_EQ(w.Seen(), (layout_rules::Box{1.5f, 2, 2, 2}));
    EXPECT_FLOAT_EQ(w.color->r, 1.0f);
    // Hex 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(w.color->a, 0.5f, 0.01f);
    EXPECT_EQ(w.handler, "A");
    EXPECT_EQ(w.overlay, "A/B C");
    // The dump writes quotes and line breaks as escapes, which keeps a widget on one line; the
    // parser has to turn them back.
    EXPECT_EQ(w.text, "x \"y\"\nz");
}

TEST(RulesDump, AnUnreadableLineIsRefusedByName) {
    std::string error;
    // The first box has three numbers instead of four. Dump adds good screen and safe lines, so it
    // is the widget line that is refused.
    EXPECT_FALSE(ParseDump(Dump({"text\t-\t1,2,3\t1,2,3,4\tA"}), &error));
    // The tab is part of the search, so it matches the short box and not the start of the good
    // "1,2,3,4" after it.
    EXPECT_NE(error.find("1,2,3\t"), std::string::npos) << error;
    // An unknown attribute is an error, not skipped, so an attribute added to the dump must be
    // added to the parser too.
    EXPECT_FALSE(ParseDump(Dump({"text\t-\t1,2,3,4\t1,2,3,4\tA\tshiny"}), &error));
    // Without a screen line the parser must fail; an empty screen would have no faults and let a
    // check pass that saw nothing.
    EXPECT_FALSE(ParseDump("no screen here\n", &error));
}

}  // namespace
