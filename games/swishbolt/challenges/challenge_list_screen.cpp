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
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_builders.h"
#include "games/swishbolt/challenges/challenge_slot.h"
#include "games/swishbolt/challenges/challenge_ui.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/text_thick.h"
#include "games/swishbolt/sound/sound_ids.h"

namespace swishbolt {
namespace {

using engine::Color;
using engine::Object;
using engine::ui::build::Img;
using engine::ui::build::Label;
using engine::ui::build::Rect;
namespace ui = engine::ui;

constexpr glm::vec2 kSlotSize{250, 46};
constexpr float kSlotSpacing = 8;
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

const std::shared_ptr<engine::Sprite>& Rounded(float radius) {
    static std::shared_ptr<engine::Sprite> shapes[3];
    int i = radius >= 0.5f ? 0 : radius >= 0.2f ? 1 : 2;
    if (!shapes[i]) shapes[i] = engine::Sprite::RoundedRect({1, 1}, i == 0 ? 0.5f : i == 1 ? 0.25f : 0.12f);
    return shapes[i];
}

ui::Button* PillButton(Object* parent, const std::string& name, const std::string& word, Color color,
                       glm::vec2 at, std::function<void()> onClick) {
    glm::vec2 size{170, 52};
    ui::RectTransform* holder = Rect(parent, name, at, size);
    Img(&holder->object(), "Shadow", Rounded(0.5f), Color{0, 0, 0, 0.3f}, {0, -5}, size);
    ui::Image* face = Img(&holder->object(), "Face", Rounded(0.5f), color, {0, 0}, size, true);
    auto* button = face->object().AddComponent<ui::Button>();
    button->Clicked().AddListener([onClick = std::move(onClick)] {
        PlaySfx(Sfx::Click);
        onClick();
    });
    Label(&face->object(), "Text", word, 24, art::kWhite, {0, 1}, size);
    return button;
}

Object* BuildSlot() {
    ui::RectTransform* root = Rect(nullptr, "ChallengeSlot", {0, 0}, kSlotSize);
    Object* o = &root->object();
    auto* slot = o->AddComponent<ChallengeSlot>();
    ChallengeSlot::EditorReferences& r = slot->references;
    r.buttonImage2 = Img(o, "Shadow", Rounded(0.25f), kEasy, {0, -4}, kSlotSize);
    ui::Image* face = Img(o, "Button", Rounded(0.25f), art::kWhite, {0, 0}, kSlotSize, true);
    r.buttonImage1 = face;
    Object* f = &face->object();
    auto* button = f->AddComponent<ui::Button>();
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

    float left = -kSlotSize.x / 2 + 26;
    Img(f, "Badge", engine::Sprite::Circle(1), Color{0, 0, 0, 0.16f}, {left, 0}, {34, 34});
    ui::RectTransform* index = Rect(f, "Index", {left, 0}, {34, 34});
    auto* thick = index->object().AddComponent<TextThick>();
    thick->references.textShadow =
        Label(&index->object(), "Shadow", "", 17, Color{0, 0, 0, 0.25f}, {0, -2}, {34, 34});
    thick->references.textThickness =
        Label(&index->object(), "Thickness", "", 17, art::kInk, {0, -1}, {34, 34});
    thick->references.text = Label(&index->object(), "Text", "", 17, art::kWhite, {0, 0}, {34, 34});
    r.indexText = thick;

    glm::vec2 titleBox{kSlotSize.x - 70, 30};
    glm::vec2 titleAt{left + 22 + titleBox.x / 2, 0};
    r.text3 = Label(f, "TitleShadow", "", 17, Color{0, 0, 0, 0.1f}, titleAt + glm::vec2(0, -2), titleBox,
                    true, ui::TextAnchor::MiddleLeft);
    r.text2 = Label(f, "TitleEdge", "", 17, Color{1, 1, 1, 0}, titleAt + glm::vec2(0, -1), titleBox, true,
                    ui::TextAnchor::MiddleLeft);
    r.text1 = Label(f, "Title", "", 17, kEasyDark, titleAt, titleBox, true, ui::TextAnchor::MiddleLeft);

    r.easyColorPattern = Open(kEasy, kEasyDark);
    r.mediumColorPattern = Open(kMedium, kMediumDark);
    r.hardColorPattern = Open(kHard, kHardDark);
    r.easyColorPatternCompleted = Done(kEasy, kEasyDark);
    r.mediumColorPatternCompleted = Done(kMedium, kMediumDark);
    r.hardColorPatternCompleted = Done(kHard, kHardDark);
    return o;
}

void BuildProgress(Object* panel, ChallengeUI::EditorReferences& r) {
    glm::vec2 track{196, 14};
    ui::RectTransform* bar = Rect(panel, "Progress", {-22, 142}, track);
    Img(&bar->object(), "Track", Rounded(0.5f), Color{0, 0, 0, 0.12f}, {0, 0}, track);
    ui::Image* fill = Img(&bar->object(), "Fill", Rounded(0.5f), art::kGreen, {0, 0}, {0, 0});
    ui::RectTransform& fillRect = fill->GetRectTransform();
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetOffsetMin({0, 0});
    fillRect.SetOffsetMax({0, 0});
    r.globalProgressionBar = &fillRect;
    r.globalProgressionText = Label(panel, "ProgressCount", "0/0", 16, art::kInk, {108, 142}, {64, 24});
}

void BuildList(Object* panel, ChallengeUI::EditorReferences& r) {
    float height = kListTop - kListBottom;
    ui::RectTransform* viewport =
        Rect(panel, "List", {0, (kListTop + kListBottom) / 2}, {kSlotSize.x + 20, height});
    Object* v = &viewport->object();
    ui::Image* hitArea = v->AddComponent<ui::Image>();
    hitArea->SetColor(Color{1, 1, 1, 0.01f});
    v->AddComponent<ui::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = v->AddComponent<ui::ScrollView>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ui::MovementType::Elastic);

    Object* content = Object::Create("Content", v);
    auto* contentRect = content->AddComponent<ui::RectTransform>();
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
    column->SetSpacing(kSlotSpacing);
    column->SetPadding({10, 10, 10, 10});
    column->SetChildAlignment(ui::TextAnchor::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(ui::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewport);
    r.scroll = scroll;
    r.slotContainer = content;
    r.challengeSlotTemplate = engine::Templates::Find(kChallengeSlotTemplate);
}

void BuildPopUp(Object* panel, ChallengeUI* screen) {
    ChallengeUI::EditorReferences& r = screen->references;
    engine::Ref<ChallengeUI> self(screen);
    ui::RectTransform* root = Rect(panel, "ChallengePopUp", {0, 0}, {0, 0});
    root->Stretch();
    Object* p = &root->object();
    ui::Image* fade = Img(p, "Fade", nullptr, Color{0, 0, 0, 0}, {0, 0}, {0, 0}, true);
    fade->GetRectTransform().Stretch();
    fade->object().AddComponent<ui::Button>()->Clicked().AddListener([self] {
        if (ChallengeUI* s = self.get()) s->HideDescription();
    });
    r.fade = fade;

    glm::vec2 card{286, 270};
    ui::RectTransform* window = Rect(p, "Window", {0, 10}, card);
    Object* w = &window->object();
    Img(w, "Shadow", Rounded(0.12f), Color{0, 0, 0, 0.3f}, {0, -7}, card);
    Img(w, "Card", Rounded(0.12f), art::kInk, {0, 0}, card, true);
    r.helpWindow = w;
    r.challengeNumberText = Label(w, "Number", "", 26, art::kAccent, {0, 100}, {250, 36});
    ui::Text* description = Label(w, "Description", "", 19, art::kWhite, {0, 18}, {246, 112}, false);
    description->SetRichText(true);
    r.challengeDescriptionText = description;
    r.challengeDescriptionlayoutGroup = window;

    auto launch = [self] {
        if (ChallengeUI* s = self.get()) s->LaunchChallenge();
    };
    r.playButton = PillButton(w, "Play", "PLAY", art::kGreen, {0, -88}, launch)->object().Parent();
    r.replayButton = PillButton(w, "Replay", "RETRY", art::kAccent, {0, -88}, launch)->object().Parent();
    p->SetActive(false);
    r.challengeDescriptionObject = p;
}

}  // namespace

void RegisterChallengeSlotTemplate() {
    engine::Templates::Register(kChallengeSlotTemplate, BuildSlot);
}

ChallengeUI* BuildChallengeList(Object* panel) {
    if (!panel) return nullptr;
    if (!engine::Templates::Find(kChallengeSlotTemplate)) RegisterChallengeSlotTemplate();
    if (!panel->GetComponent<ui::CanvasGroup>()) panel->AddComponent<ui::CanvasGroup>();
    auto* screen = panel->AddComponent<ChallengeUI>();
    // The panel's own stand-in text for an empty list.
    if (engine::Transform* empty = panel->transform().Find("Empty")) empty->object().SetActive(false);
    BuildProgress(panel, screen->references);
    BuildList(panel, screen->references);
    BuildPopUp(panel, screen);
    return screen;
}

}  // namespace swishbolt
