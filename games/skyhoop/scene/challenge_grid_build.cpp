/*
 * Builds the challenge page and the card that describes a challenge, both as children of the menu
 * node. BuildChallengeGrid puts a title, two tabs, the numbered buttons and a progress bar on one
 * sheet and hands the page component the parts it works with. Rows are reckoned from the page's
 * centre, but the sheet's centre lies 100 units higher, so a height given from the page's centre
 * has kSheetCentreY subtracted before it is used on the sheet. The page component is made first
 * because the tabs keep a pointer to it.
 */
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/pages/subpage_button.h"
#include "games/skyhoop/scene/art.h"
#include "games/skyhoop/scene/screens_build.h"
#include "games/skyhoop/scene/ui_style.h"
#include "games/skyhoop/screens/challenge_description_page.h"
#include "games/skyhoop/screens/challenges_page.h"
#include "games/skyhoop/screens/main_menu_page.h"
#include "games/skyhoop/screens/progression_bar.h"
#include "launcher/services/views/promo_slots.h"

namespace skyhoop::screens_build {
namespace {

using engine::Object;
namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;

constexpr int kColumns = 5;
constexpr float kSide = 150;
constexpr float kGap = 34;
constexpr float kPitch = kSide + kGap;

// The launcher shows its middle-right promotion panel over the grid when a challenge run ends, so the
// grid opens a band across the panel's slot: two rows above it, the rest below, the progress bar in
// its left part. Heights are from the page's centre, which sits lower on tall phones (the page stops
// short of the top there): the band reaches further up for them.
constexpr float kSlotBottom =
    launcher::promo_slots::kMiddleRight.position.y -
    launcher::promo_slots::kMiddleRight.pivot.y * launcher::promo_slots::kMiddleRight.size.y;
// The pivot is a share of the panel's height, so the lines above step from its position down to
// its bottom edge, and adding the full height gives the top.
constexpr float kSlotTop = kSlotBottom + launcher::promo_slots::kMiddleRight.size.y;
// The band is the slot's height plus 100 units: 20 spare below it and 80 above.
constexpr float kBandBottom = kSlotBottom - 20;
constexpr float kBandTop = kSlotTop + 80;
constexpr int kRowsAbove = 2;
// From the page's centre: where the rows and the sheet go.
constexpr float kFirstRowBelowY = kBandBottom - kSide / 2 - 10;
// Buttons are placed by their centres, so half a side is added: the lowest row above ends 5 units
// over the band, and the first row below starts 10 units under it.
constexpr float kLastRowAboveY = kBandTop + kSide / 2 + 5;
constexpr float kSheetTop = 900, kSheetBottom = -700;
// (900 - 700) / 2 = 100, with a sheet height of 1600.
constexpr float kSheetCentreY = (kSheetTop + kSheetBottom) / 2;
// Buttons up to this number are easy, then medium; the rest are hard.
constexpr int kLastEasy = 10, kLastMedium = 20;

// Takes the number shown on the button, counted from 1, and both limits are inclusive: 10 is easy,
// 11 and 20 are medium, 21 is hard.
Challenge::Difficulty DifficultyOf(int number) {
    if (number <= kLastEasy) return Challenge::Difficulty::Easy;
    if (number <= kLastMedium) return Challenge::Difficulty::Medium;
    return Challenge::Difficulty::Hard;
}

// Rows 0 and 1 are stacked upwards from the band and later rows downwards from it, so the step
// across the band differs from the pitch of 184. Row 0 is one pitch above kLastRowAboveY, row 1 is
// on it, row 2 is on kFirstRowBelowY and row 3 is one pitch lower. Nothing stops the rows at the
// sheet's bottom, so check a larger count against kSheetBottom.
float RowY(int row) {
    if (row < kRowsAbove) return kLastRowAboveY + static_cast<float>(kRowsAbove - 1 - row) * kPitch;
    return kFirstRowBelowY - static_cast<float>(row - kRowsAbove) * kPitch;
}

// The grid's centre is the page's, so that the band stays where the slot is.
void BuildButtons(Object* grid, int count) {
    for (int k = 0; k < count; ++k) {
        // Fills row by row: k = 7 is row 1, column 2, which gives x = 0 and the label 8. The outer
        // columns are centred at -368 and 368, so their edges at 443 stay inside the grid's half
        // width of 450.
        int row = k / kColumns, column = k % kColumns;
        float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPitch;
        float y = RowY(row);
        Object* button =
            kit::Node(std::to_string(k + 1), grid, Box::At({0.5f, 0.5f}, {x, y}, {kSide, kSide}));
        kit::Paint(button, kit::Rounded({kSide, kSide}, 36), Challenge::whiteColor, true);
        kit::Clickable(button, ui_style::WidgetStyle());
        Object* number = kit::Fill("Number", button);
        // The difficulty's enum value is the index into difficultyColors, so the two must keep the
        // same order.
        kit::Label(number, std::to_string(k + 1), 64,
                   Challenge::difficultyColors[static_cast<int>(DifficultyOf(k + 1))]);
        // Centred 14 units in from the top right corner with a half size of 17, the pin sticks out
        // of the button by 3 units.
        Object* pin = kit::Node("New", button, Box::At({1, 1}, {-14, -14}, {34, 34}));
        kit::Paint(pin, kit::Disc(), art::kFire);
        // Uses the same DifficultyOf result as the label's colour, so what the button shows and
        // what its component holds agree.
        button->AddComponent<Challenge>()->difficulty = DifficultyOf(k + 1);
    }
}

// Makes one tab and fills in the fields of its SubpageButton. The subpage name is kept apart from
// the visible label, so the label can be reworded without changing the name the component holds.
SubpageButton* Tab(Object* parent, ChallengesPage* page, const std::string& name, const std::string& label,
                   float x, bool isDefault) {
    Object* o = kit::Node(name + "Tab", parent, Box::At({0.5f, 0.5f}, {x, 0}, {300, 100}));
    // The almost transparent fill leaves just the text and the underline to be seen, while the tab
    // still has an image over its full 300 by 100 area.
    kit::Paint(o, kit::Rounded({300, 100}, 20), engine::Color{1, 1, 1, 0.001f}, true);
    kit::Clickable(o, ui_style::WidgetStyle());
    auto* text = kit::Words("Label", o, Box::At({0.5f, 0.5f}, {0, 6}, {300, 80}), label, 46, ui_style::kInk);
    Object* line = kit::Node("Underline", o, Box::At({0.5f, 0}, {0, 8}, {160, 10}));
    kit::Paint(line, kit::Rounded({160, 10}, 5), SubpageButton::kSelectedColor);
    auto* tab = o->AddComponent<SubpageButton>();
    tab->parentPage = page;
    tab->subpageName = name;
    tab->text = text;
    tab->underline = line->GetComponent<engine::ui::Image>();
    tab->isDefault = isDefault;
    return tab;
}

// In the band, left of the panel's slot on the narrowest screen.
ProgressionBar* Bar(Object* sheet) {
    constexpr glm::vec2 size{600, 56};
    // The middle of the band is a page height, so kSheetCentreY is taken off to place it on the
    // sheet. Across, the bar runs from -445 to 155, inside the sheet's left edge at -490.
    Object* o =
        kit::Node("Progression", sheet,
                  Box::At({0.5f, 0.5f}, {-145, (kBandBottom + kBandTop) / 2 - kSheetCentreY - 10}, size));
    kit::Paint(o, kit::Rounded(size, 28), engine::Color{0.12f, 0.23f, 0.34f, 0.15f});
    // Starts as a 56 by 56 circle, as high as the bar and with the same corner radius of 28, so
    // its round end matches the bar's.
    Object* fill = kit::Node("Fill", o, Box::At({0.5f, 0.5f}, {0, 0}, {56, 56}));
    engine::ui::Image* image = kit::Paint(fill, kit::Rounded({56, 56}, 28), art::kAccent);
    auto* bar = o->AddComponent<ProgressionBar>();
    bar->fill = image;
    bar->amount =
        kit::Words("Amount", o, Box::At({0.5f, 0.5f}, {0, 0}, {size.x - 60, 56}), "", 38, ui_style::kInk);
    return bar;
}

// The card is built with empty title and text, which the page holds pointers to. The shade is a
// child of the menu and not of the challenge page, so it covers the menu's whole area.
void BuildDescription(Object* menu) {
    Object* shade = kit::Fill("Description", menu);
    ui_style::Shade(shade);
    kit::Clickable(shade, ui_style::WidgetStyle());
    // Below the promotion panel's slot, which the menu shows over the card after a challenge run.
    constexpr glm::vec2 size{860, 740};
    // The card's centre is half its height below its top edge: 45 + 370 puts it 415 units under
    // the slot's bottom.
    Object* card = kit::Card("Card", shade, Box::At({0.5f, 0.5f}, {0, kSlotBottom - 45 - size.y / 2}, size),
                             60, ui_style::kPaper, ui_style::WidgetStyle());
    auto* page = shade->AddComponent<ChallengeDescriptionPage>();
    page->challengeTitle =
        kit::Words("Title", card, Box::At({0.5f, 1}, {0, -110}, {800, 100}), "", 72, ui_style::kInk);
    page->description = kit::Words("Text", card, Box::At({0.5f, 0.5f}, {0, 40}, {720, 260}), "", 50,
                                   engine::Color{0.12f, 0.23f, 0.34f, 0.85f});
    // The callback is empty: the button reaches the page through its play field, as the cancel
    // button does through cancel.
    page->play = kit::WordButton("Play", card, Box::At({0.5f, 0}, {0, 140}, {480, 150}), "START",
                                 art::kAccent, ui_style::WidgetStyle(), [] {});
    engine::ui::Button* close = kit::FlatButton("Cancel", card, Box::At({1, 1}, {-70, -70}, {100, 100}),
                                                kit::Disc(), ui_style::kDisc, ui_style::WidgetStyle());
    icons::Close(&close->object(), Box::At({0.5f, 0.5f}, {0, 0}, {50, 50}), ui_style::kPaper);
    page->cancel = close;
}

}  // namespace

void BuildChallengeGrid(Object* menu, int challengeCount) {
    Object* root = kit::Fill("ChallengesPage", menu);
    auto* page = root->AddComponent<ChallengesPage>();
    Object* sheet =
        kit::Card("Sheet", root, Box::At({0.5f, 0.5f}, {0, kSheetCentreY}, {980, kSheetTop - kSheetBottom}),
                  60, ui_style::kPaper, ui_style::WidgetStyle());
    kit::Words("Title", sheet, Box::At({0.5f, 1}, {0, -95}, {900, 110}), "CHALLENGES", 80, ui_style::kInk);
    Object* tabs = kit::Node("Tabs", sheet, Box::At({0.5f, 1}, {0, -210}, {700, 100}));
    // The tabs are 300 wide and centred at -170 and 170, which leaves a gap of 40 between them.
    Tab(tabs, page, "Normal", "NORMAL", -170, true);
    // The name comes from the page's own constant, so the tab and the page cannot disagree on it.
    Tab(tabs, page, ChallengesPage::kMirrorTab, "MIRROR", 170, false);
    // The offset of -100 cancels the sheet's own 100, which brings the grid back to the page's
    // centre, where RowY's heights are measured from.
    Object* grid = kit::Node("Grid", sheet, Box::At({0.5f, 0.5f}, {0, -kSheetCentreY}, {900, 1100}));
    page->subpageTransform = grid->GetComponent<engine::ui::RectTransform>();
    BuildButtons(grid, challengeCount);
    page->progressionBar = Bar(sheet);
    engine::ui::Button* backButton =
        kit::FlatButton("BackToMenu", sheet, Box::At({0, 1}, {90, -100}, {110, 110}), kit::Disc(),
                        ui_style::kDisc, ui_style::WidgetStyle(), [] {
                            // Both pages are looked up when the button is pressed and not captured
                            // here, and a lookup that gives null skips its step.
                            if (ChallengesPage* grid = ChallengesPage::i()) grid->Hide();
                            if (MainMenuPage* main = MainMenuPage::i()) main->Show();
                        });
    Object* back = &backButton->object();
    icons::Back(back, Box::At({0.5f, 0.5f}, {0, 0}, {64, 64}), ui_style::kInk);
    BuildDescription(menu);
}

}  // namespace skyhoop::screens_build
