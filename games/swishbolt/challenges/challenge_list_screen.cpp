/*
 * Builds the challenge list's widgets in code and hands the parts to the ChallengeUI component
 * through its references. The panel receives the progress bar, the scrolling column and the hidden
 * pop-up, while slots are not built here but described by a template that the component is given.
 * The template therefore has to be registered before the column is built. Click listeners hold a
 * Ref to their component and test it on each press instead of keeping a bare pointer.
 */
#include "games/swishbolt/challenges/challenge_list_screen.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/resources/templates.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/swishbolt/challenges/challenge_slot.h"
#include "games/swishbolt/challenges/challenge_ui.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/promo_column.h"
#include "games/swishbolt/screens/text_thick.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {
namespace {

using engine::Color;
using engine::Object;
namespace ui = engine::ui;
namespace kit = engine::ui::kit;
using kit::Box;

constexpr glm::vec2 kSlotSize{kPromoColumnWidth - 32, 46};
constexpr float kSlotSpacing = 8;
// Top and bottom of the list area, measured upwards from the panel's centre.
constexpr float kListTop = 118;
constexpr float kListBottom = -132;

// Difficulty colours of the slots: the base and a darker edge.
constexpr Color kEasy = Color::FromHex(0x17C3C3);
constexpr Color kEasyDark = Color::FromHex(0x0E8585);
constexpr Color kMedium = Color::FromHex(0xFFB402);
constexpr Color kMediumDark = Color::FromHex(0xC27F00);
constexpr Color kHard = Color::FromHex(0xFF292B);
constexpr Color kHardDark = Color::FromHex(0xB3161A);

// Open challenges are white with coloured words; completed ones are filled with their colour.
ChallengeSlot::ColorPattern Open(Color base, Color dark) {
    return {dark, Color{1, 1, 1, 0}, Color{0, 0, 0, 0.1f}, art::kWhite, base};
}
ChallengeSlot::ColorPattern Done(Color base, Color dark) {
    return {art::kWhite, dark, Color{0, 0, 0, 0.25f}, base, dark};
}

// Keeps one shared sprite for each of three corner sizes, made on first use. A request falls to
// the nearest size at or below it, with 0.12 as the floor for small ones: 0.5 gives 0.5, 0.3 gives
// 0.25 and 0.1 gives 0.12.
const std::shared_ptr<engine::Sprite>& Rounded(float radius) {
    static std::shared_ptr<engine::Sprite> shapes[3];
    int i = radius >= 0.5f ? 0 : radius >= 0.2f ? 1 : 2;
    if (!shapes[i]) shapes[i] = engine::Sprite::RoundedRect({1, 1}, i == 0 ? 0.5f : i == 1 ? 0.25f : 0.12f);
    return shapes[i];
}

// The pop-up's buttons click before they act.
const kit::Style& Buttons() {
    // Built once, on the first call, and shared by the buttons that use it.
    static const kit::Style style = [] {
        kit::Style s;
        s.pressSound = [] { PlaySfx(Sfx::Click); };
        return s;
    }();
    return style;
}

// Builder for the slot template. The root has no parent, and the number and title start as empty
// text. Everything the slot needs to reach later goes into its references here, so a part added
// without a reference cannot be reached through them.
Object* BuildSlot() {
    Object* o = kit::Node("ChallengeSlot", nullptr, Box::Centred({0, 0}, kSlotSize));
    auto* slot = o->AddComponent<ChallengeSlot>();
    ChallengeSlot::EditorReferences& r = slot->references;
    // The shadow hangs from the root, beside the face and not below it in the tree, so moving the
    // face does not carry it along.
    r.buttonImage2 = kit::Picture("Shadow", o, Box::Centred({0, -4}, kSlotSize), Rounded(0.25f), kEasy);
    ui::Image* face =
        kit::Picture("Button", o, Box::Centred({0, 0}, kSlotSize), Rounded(0.25f), art::kWhite, true);
    r.buttonImage1 = face;
    Object* f = &face->object();
    auto* button = f->AddComponent<ui::Button>();
    // The lambda captures this Ref by value. When it yields null, a press still plays the click
    // but calls nothing.
    engine::Ref<ChallengeSlot> self(slot);
    button->Clicked().AddListener([self] {
        PlaySfx(Sfx::Click);
        if (ChallengeSlot* s = self.get()) s->CALLBACK_BUTTON_OnClickChallenge();
    });
    auto* custom = f->AddComponent<CustomButton>();
    custom->references.button = button;
    custom->references.buttonTransform = &face->GetRectTransform();
    custom->references.images = {face};
    r.customButton = custom;

    // The badge centre lies 26 in from the slot's left edge. With a width of 34, the badge covers
    // 9 to 43 from that edge.
    float left = -kSlotSize.x / 2 + 26;
    kit::Picture("Badge", f, Box::Centred({left, 0}, {34, 34}), engine::Sprite::Circle(1),
                 Color{0, 0, 0, 0.16f});
    Object* index = kit::Node("Index", f, Box::Centred({left, 0}, {34, 34}));
    auto* thick = index->AddComponent<TextThick>();
    thick->references.textShadow =
        kit::Words("Shadow", index, Box::Centred({0, -2}, {34, 34}), "", 17, Color{0, 0, 0, 0.25f});
    thick->references.textThickness =
        kit::Words("Thickness", index, Box::Centred({0, -1}, {34, 34}), "", 17, art::kInk);
    thick->references.text = kit::Words("Text", index, Box::Centred({0, 0}, {34, 34}), "", 17, art::kWhite);
    r.indexText = thick;

    // Two lines for the longer titles.
    glm::vec2 titleBox{kSlotSize.x - 70, 40};
    // The title box begins 22 right of the badge centre, 48 from the slot's left edge. Being 70
    // narrower than the slot, it ends 22 short of the right edge.
    glm::vec2 titleAt{left + 22 + titleBox.x / 2, 0};
    // The title is three texts in the same box, at 2 and 1 below and at its true place. A change
    // to size or alignment has to be made in all three, or the layers drift apart.
    r.text3 = kit::Words("TitleShadow", f, Box::Centred(titleAt + glm::vec2(0, -2), titleBox), "", 15,
                         Color{0, 0, 0, 0.1f}, true, ui::TextAnchor::MiddleLeft);
    r.text2 = kit::Words("TitleEdge", f, Box::Centred(titleAt + glm::vec2(0, -1), titleBox), "", 15,
                         Color{1, 1, 1, 0}, true, ui::TextAnchor::MiddleLeft);
    r.text1 = kit::Words("Title", f, Box::Centred(titleAt, titleBox), "", 15, kEasyDark, true,
                         ui::TextAnchor::MiddleLeft);

    r.easyColorPattern = Open(kEasy, kEasyDark);
    r.mediumColorPattern = Open(kMedium, kMediumDark);
    r.hardColorPattern = Open(kHard, kHardDark);
    r.easyColorPatternCompleted = Done(kEasy, kEasyDark);
    r.mediumColorPatternCompleted = Done(kMedium, kMediumDark);
    r.hardColorPatternCompleted = Done(kHard, kHardDark);
    return o;
}

void BuildProgress(Object* panel, ChallengeUI::EditorReferences& r) {
    // The track starts level with the slots' left edge: 56 narrower and shifted by half of that,
    // it gives up all 56 on the right. The count's box begins 6 past the track's end.
    glm::vec2 track{kSlotSize.x - 56, 14};
    Object* bar = kit::Node("Progress", panel, Box::Centred({-28, 142}, track));
    kit::Picture("Track", bar, Box::Centred({0, 0}, track), Rounded(0.5f), Color{0, 0, 0, 0.12f});
    ui::Image* fill = kit::Picture("Fill", bar, Box::Centred({0, 0}, {0, 0}), Rounded(0.5f), art::kGreen);
    ui::RectTransform& fillRect = fill->GetRectTransform();
    // Both anchors sit at the left edge and span the full height, so with zero offsets the bar
    // starts with no width. Moving the upper anchor's x to 0.5 would fill half the track; an
    // offset other than zero would falsify that share.
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetOffsetMin({0, 0});
    fillRect.SetOffsetMax({0, 0});
    r.globalProgressionBar = &fillRect;
    r.globalProgressionText =
        kit::Words("ProgressCount", panel, Box::Centred({kSlotSize.x / 2 - 22, 142}, {56, 24}), "0/0", 16,
                   art::kInk);
}

void BuildList(Object* panel, ChallengeUI::EditorReferences& r) {
    // 118 down to -132 gives a height of 250 centred at -7.
    float height = kListTop - kListBottom;
    Object* v =
        kit::Node("List", panel, Box::Centred({0, (kListTop + kListBottom) / 2}, {kSlotSize.x + 20, height}));
    // The mask takes its shape from this image on the same object; the image itself is almost
    // clear and is not shown.
    ui::Image* hitArea = v->AddComponent<ui::Image>();
    hitArea->SetColor(Color{1, 1, 1, 0.01f});
    v->AddComponent<ui::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = v->AddComponent<ui::ScrollView>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ui::MovementType::Elastic);

    Object* content = Object::Create("Content", v);
    auto* contentRect = content->AddComponent<ui::RectTransform>();
    // Anchored and pivoted at the top edge, the content keeps its top in place and grows downwards
    // as the fitter changes its height.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
    column->SetSpacing(kSlotSpacing);
    column->SetPadding({10, 10, 10, 10});
    column->SetChildAlignment(ui::TextAnchor::UpperCenter);
    // The column only places the slots and leaves their size alone, so they keep the size set in
    // the template. Four slots need 10 + 4 * 46 + 3 * 8 + 10 = 228 and fit the 250 of the list;
    // five need 282 and scroll.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(ui::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    // The masked object is also the viewport, so the scroll limits match the area that is visible.
    scroll->SetViewport(&ui::RequireRect(*v));
    r.scroll = scroll;
    r.slotContainer = content;
    // Looked up once, at this point: registering the template again later does not change the
    // reference stored here.
    r.challengeSlotTemplate = engine::Templates::Find(kChallengeSlotTemplate);
}

// Builds the description pop-up over the panel: a fade that closes it when pressed, and a card
// with the number, the description and two buttons in one place.
void BuildPopUp(Object* panel, ChallengeUI* screen) {
    ChallengeUI::EditorReferences& r = screen->references;
    engine::Ref<ChallengeUI> self(screen);
    Object* p = kit::Fill("ChallengePopUp", panel);
    p->AddComponent<ui::DeliberateOverlay>();
    Object* fadeObject = kit::Fill("Fade", p);
    CoverScreenFrom(*fadeObject, *panel);
    // The fade starts fully clear, and the screen gets a reference to it. It still acts as a
    // button at that alpha.
    ui::Image* fade = kit::Paint(fadeObject, nullptr, Color{0, 0, 0, 0}, true);
    fade->object().AddComponent<ui::Button>()->Clicked().AddListener([self] {
        if (ChallengeUI* s = self.get()) s->HideDescription();
    });
    r.fade = fade;

    glm::vec2 card{kPromoColumnWidth - 8, 270};
    Object* w = kit::Node("Window", p, Box::Centred({0, 10}, card));
    kit::Picture("Shadow", w, Box::Centred({0, -7}, card), Rounded(0.12f), Color{0, 0, 0, 0.3f});
    kit::Picture("Card", w, Box::Centred({0, 0}, card), Rounded(0.12f), art::kInk, true);
    r.helpWindow = w;
    r.challengeNumberText =
        kit::Words("Number", w, Box::Centred({0, 100}, {card.x - 24, 36}), "", 26, art::kAccent);
    ui::Text* description =
        kit::Words("Description", w, Box::Centred({0, 18}, {card.x - 28, 112}), "", 19, art::kWhite, false);
    description->SetRichText(true);
    r.challengeDescriptionText = description;
    r.challengeDescriptionlayoutGroup = &ui::RequireRect(*w);

    // Play and retry run the same call; they differ only in name, word and colour.
    auto launch = [self] {
        if (ChallengeUI* s = self.get()) s->LaunchChallenge();
    };
    // Play and retry share one place: the face takes the press, so its shadow stays put.
    auto pill = [w, launch](const std::string& name, const std::string& word, Color color) {
        glm::vec2 size{170, 52};
        ui::Image* face = kit::Raised(name, w, Box::Centred({0, -88}, size), Rounded(0.5f), color,
                                      {Color{0, 0, 0, 0.3f}, 5, 0});
        kit::Clickable(&face->object(), Buttons(), launch);
        kit::Words("Text", &face->object(), Box::Centred({0, 1}, size), word, 24, art::kWhite);
        // The parent of the face is returned, not the face, so switching the stored object off
        // hides the face along with whatever else hangs from that parent.
        return face->object().Parent();
    };
    r.playButton = pill("Play", "PLAY", art::kGreen);
    r.replayButton = pill("Replay", "RETRY", art::kAccent);
    // Hidden only after its parts are built; the references to them are already filled in.
    p->SetActive(false);
    r.challengeDescriptionObject = p;
}

}  // namespace

void RegisterChallengeSlotTemplate() {
    engine::Templates::Register(kChallengeSlotTemplate, BuildSlot);
}

ChallengeUI* BuildChallengeList(Object* panel) {
    if (!panel) return nullptr;
    // A slot template registered earlier is kept, so one put in place beforehand is the one used.
    if (!engine::Templates::Find(kChallengeSlotTemplate)) RegisterChallengeSlotTemplate();
    if (!panel->GetComponent<ui::CanvasGroup>()) panel->AddComponent<ui::CanvasGroup>();
    // The component comes before the parts because the builders write into its references. Until
    // they have run, those references are not filled in, so nothing may use them yet.
    auto* screen = panel->AddComponent<ChallengeUI>();
    // The panel's own stand-in text for an empty list.
    if (engine::Transform* empty = panel->transform().Find("Empty")) empty->object().SetActive(false);
    BuildProgress(panel, screen->references);
    BuildList(panel, screen->references);
    BuildPopUp(panel, screen);
    return screen;
}

}  // namespace swishbolt
