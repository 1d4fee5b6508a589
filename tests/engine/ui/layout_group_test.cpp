/*
 * Checks where layout groups put their children, as rectangles on the screen. A test adds a group
 * to the shared panel, makes children with preferred sizes, runs Step so that the layout pass
 * happens, and compares the results in order of creation. One test calls RebuildLayout instead, to
 * get the result without a frame. Since y grows upwards, a column starts at the panel's top edge,
 * 600, and its children's y values fall.
 */
#include "engine/ui/box_layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// A 200x400 panel in the middle of a 400x800 screen: its rectangle is (100, 200)..(300, 600).
class LayoutGroupTest : public UiTest {
protected:
    LayoutGroupTest() {
        canvas = MakeCanvas(400, 800);
        panel = Box("Panel", &Of(canvas), {0, 0}, {200, 400});
    }
    // Starts the box at 30x30, a size that differs from what the groups are expected to give, so
    // an untouched child can be told apart. The default flexible height of -1 gives the child no
    // share of spare room.
    RectTransform* Child(float preferredWidth, float preferredHeight, float flexibleHeight = -1) {
        RectTransform* rt = Box("Item" + std::to_string(children.size()), &Of(panel), {0, 0}, {30, 30});
        auto* e = Of(rt).AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        e->SetFlexibleHeight(flexibleHeight);
        children.push_back(rt);
        return rt;
    }
    // A wrong count ends this helper before it indexes past either list, but the calling test
    // carries on.
    void ExpectRects(const std::vector<engine::Rect>& expected) {
        ASSERT_EQ(children.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            engine::Rect r = children[i]->ScreenRect();
            EXPECT_NEAR(r.x, expected[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(r.y, expected[i].y, 0.01f) << "child " << i;
            EXPECT_NEAR(r.width, expected[i].width, 0.01f) << "child " << i;
            EXPECT_NEAR(r.height, expected[i].height, 0.01f) << "child " << i;
        }
    }
    // Children become 180 wide: the panel's 200 less 10 of padding on both sides. Forced expansion
    // is off so that spare height goes just to children with a flexible height.
    VerticalLayoutGroup* Column() {
        auto* g = Of(panel).AddComponent<VerticalLayoutGroup>();
        g->SetPadding({10, 10, 10, 10});
        g->SetSpacing(5);
        g->SetChildForceExpandHeight(false);
        return g;
    }

    Canvas* canvas;
    RectTransform* panel;
    // In order of creation, with ignored and inactive children included, so an index here need not
    // be a place in the layout.
    std::vector<RectTransform*> children;
};

// From the top: 600 - 10 - 50 = 540, then 540 - 5 - 100 = 435, then 435 - 5 - 30 = 400.
TEST_F(LayoutGroupTest, AColumnStacksChildrenFromTheTop) {
    Column();
    Child(50, 50);
    Child(50, 100);
    Child(50, 30);
    Step();
    ExpectRects({{110, 540, 180, 50}, {110, 435, 180, 100}, {110, 400, 180, 30}});
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheColumnInTheSpareRoom) {
    Column()->SetChildAlignment(TextAnchor::MiddleCenter);
    Child(50, 50);
    Child(50, 100);
    Child(50, 30);
    Step();
    // 210 of 400 units used: 95 spare above and below.
    ExpectRects({{110, 445, 180, 50}, {110, 340, 180, 100}, {110, 305, 180, 30}});
}

// The weights 1 and 3 split the 190 into 47.5 and 142.5, added to the preferred 100 and 30. The
// last child ends at 210, just above the bottom padding.
TEST_F(LayoutGroupTest, FlexibleChildrenShareTheSpareRoom) {
    Column();
    Child(50, 50);
    Child(50, 100, 1);
    Child(50, 30, 3);
    Step();
    // 190 spare: a quarter to the second child, three quarters to the third.
    ExpectRects({{110, 540, 180, 50}, {110, 387.5f, 180, 147.5f}, {110, 210, 180, 172.5f}});
}

// The sizes come from SetSizeDelta, as the group controls neither axis and the preferred sizes of
// 0 go unused. The row starts at 300 - 110 = 190.
TEST_F(LayoutGroupTest, ARowKeepsChildSizesItDoesNotControl) {
    auto* row = Of(panel).AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(TextAnchor::LowerRight);
    Child(0, 0)->SetSizeDelta({40, 20});
    Child(0, 0)->SetSizeDelta({60, 30});
    Step();
    // 110 wide, pushed right; each child at the bottom.
    ExpectRects({{190, 200, 40, 20}, {240, 200, 60, 30}});
}

// The last child follows the first directly, at 540 - 5 - 50 = 485. The ignored one keeps the 30
// units Child gave it.
TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenTakeNoPlace) {
    Column();
    Child(50, 50);
    RectTransform* floating = Child(50, 50);
    Of(floating).GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Of(Child(50, 50)).SetActive(false);
    Child(50, 50);
    Step();
    EXPECT_NEAR(children[3]->ScreenRect().y, 485, 0.01f);
    EXPECT_NEAR(floating->ScreenRect().width, 30, 0.01f);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    std::vector<glm::vec2> lowerLeft;  // of each 50x50 cell
};

class GridTest : public LayoutGroupTest, public testing::WithParamInterface<GridCase> {};

// The number of expected corners also decides how many children are made. Their preferred size of
// 0 doesn't matter, because the grid sets the cell size. No constraint count is set, so the fixed
// cases rely on the grid's default, which their expected cells show to be two.
TEST_P(GridTest, PlacesCellsFromTheStartCorner) {
    const GridCase& c = GetParam();
    auto* grid = Of(panel).AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(c.constraint);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    for (size_t i = 0; i < c.lowerLeft.size(); ++i) Child(0, 0);
    Step();
    std::vector<engine::Rect> expected;
    for (glm::vec2 p : c.lowerLeft) expected.push_back({p.x, p.y, 50, 50});
    ExpectRects(expected);
}

using G = GridLayoutGroup;
// The start corner changes the order within the block of cells, not the block's place: from the
// lower right, the first cell is at (160, 490), still in the panel's upper-left part.
INSTANTIATE_TEST_SUITE_P(Corners, GridTest,
                         testing::Values(
                             // Three 50-unit columns fit in 200 units with 10 between them.
                             GridCase{"FlexibleRows",
                                      G::Constraint::Flexible,
                                      G::Corner::UpperLeft,
                                      G::StartAxis::Horizontal,
                                      {{100, 550}, {160, 550}, {220, 550}, {100, 490}, {160, 490}}},
                             GridCase{"TwoColumns",
                                      G::Constraint::FixedColumnCount,
                                      G::Corner::UpperLeft,
                                      G::StartAxis::Horizontal,
                                      {{100, 550}, {160, 550}, {100, 490}}},
                             GridCase{"FromLowerRight",
                                      G::Constraint::FixedColumnCount,
                                      G::Corner::LowerRight,
                                      G::StartAxis::Horizontal,
                                      {{160, 490}, {100, 490}, {160, 550}}},
                             GridCase{"ColumnFirst",
                                      G::Constraint::FixedRowCount,
                                      G::Corner::UpperLeft,
                                      G::StartAxis::Vertical,
                                      {{100, 550}, {100, 490}, {160, 550}}}),
                         [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// Across, the widest child counts: 120 + 20 = 140. Down, the children add up: 50 + 5 + 100 + 20 =
// 175.
TEST_F(LayoutGroupTest, AFitterSizesTheContentToItsColumn) {
    VerticalLayoutGroup* column = Column();
    column->SetChildForceExpandWidth(false);
    auto* fitter = Of(panel).AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    Child(70, 50);
    Child(120, 100);
    Step();
    EXPECT_NEAR(panel->Size().x, 140, 0.01f);
    EXPECT_NEAR(panel->Size().y, 175, 0.01f);
}

// The second child is added after the frame's layout, and no Step follows, so its place at 540 - 5
// - 80 = 455 comes from RebuildLayout.
TEST_F(LayoutGroupTest, ARebuildAppliesAtOnce) {
    Column();
    Child(50, 50);
    Step();
    RectTransform* added = Child(50, 80);
    RebuildLayout(*panel);
    EXPECT_NEAR(added->ScreenRect().y, 455, 0.01f);
    EXPECT_NEAR(added->ScreenRect().height, 80, 0.01f);
}

}  // namespace
}  // namespace engine::ui
