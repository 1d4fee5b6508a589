/*
 * Lays out the tester's menu in code and wires it to UTestMenu. The configuration object is
 * created first, then the camera, then the canvas with its safe area, which holds all the
 * controls. Settings rows are placed down from the top edge and action buttons up from the bottom
 * edge, and each control is stored in the menu field that works with it.
 */
#include "games/tintroll/scene/test_menu_build.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_kit.h"
#include "games/tintroll/boot/u_test_menu.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/scene/art.h"
#include "launcher/services/main_all.h"

namespace tintroll {

namespace {

namespace kit = engine::ui::kit;
namespace ui = engine::ui;
using engine::Color;
using engine::Object;
using kit::Box;

const kit::Style& Style() {
    // Built once on first use and shared by the action buttons and the back button.
    static const kit::Style style = [] {
        kit::Style s;
        s.text = art::kPaper;
        s.button = {art::kShadow, 8, 0};
        return s;
    }();
    return style;
}

// Makes one settings row, with the label left of the centre line and the input box right of it,
// and returns the field for the menu to keep. Rows are 150 apart and a box is 110 high, which
// leaves 40 between boxes.
ui::InputField* Field(Object* parent, const std::string& name, const std::string& label, float y) {
    kit::Words(name + "Label", parent, Box::At({0.5f, 1}, {-220, y}, {460, 100}), label, 44, art::kPaper, true,
               engine::TextAnchor::MiddleLeft);
    // The size appears twice, for the box and for its rounded sprite; change both together or the
    // corners may stretch.
    ui::Image* back = kit::Picture(name, parent, Box::At({0.5f, 1}, {250, y}, {360, 110}), kit::Rounded({360, 110}, 24),
                                   art::kPaper, true);
    auto* field = back->object().AddComponent<ui::InputField>();
    // Restricts typing to whole numbers, though the field can still be left empty.
    field->SetContentType(ui::ContentType::IntegerNumber);
    field->SetTextComponent(kit::Words("Text", &back->object(), Box::Centred({0, 0}, {320, 100}), "", 52, art::kInk));
    return field;
}

ui::Button* Action(Object* parent, const std::string& name, const std::string& word, float y, Color colour) {
    return kit::WordButton(name, parent, Box::At({0.5f, 0}, {0, y}, {620, 130}), word, colour, Style());
}

}  // namespace

void BuildTestMenuScene() {
    // The game scene creates its configuration under this same object name.
    Object::Create(GameConfig::kObjectName)->AddComponent<GameConfig>();
    Object* camera = Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* c = camera->AddComponent<engine::Camera>();
    c->SetClearFlags(engine::CameraClear::SolidColor);
    c->SetBackgroundColor(art::kInk);

    Object* canvas = kit::Canvas("Canvas", {1080, 1920});
    Object* safe = kit::SafeArea(canvas);
    kit::Words("Title", safe, Box::At({0.5f, 1}, {0, -140}, {900, 120}), "TEST MENU", 80, art::kPaper);
    // The menu joins the scene before its controls exist; its references are filled one by one
    // below.
    auto* menu = safe->AddComponent<UTestMenu>();
    menu->targetLevelInputField = Field(safe, "TargetLevel", "START LEVEL", -330);
    menu->paintTileHapticPowerInputField = Field(safe, "PaintHaptic", "PAINT HAPTIC", -480);
    menu->collisionHapticPowerInputField = Field(safe, "CollisionHaptic", "WALL HAPTIC", -630);

    kit::Words("PaintAnimationLabel", safe, Box::At({0.5f, 1}, {-220, -780}, {460, 100}), "PAINT ANIMATION", 44,
               art::kPaper, true, engine::TextAnchor::MiddleLeft);
    ui::Image* box = kit::Picture("PaintAnimation", safe, Box::At({0.5f, 1}, {250, -780}, {110, 110}),
                                  kit::Rounded({110, 110}, 24), art::kPaper, true);
    auto* toggle = box->object().AddComponent<ui::Toggle>();
    // The 64 wide check sits centred in the 110 wide box, leaving a margin of 23 on each side.
    toggle->SetCheckGraphic(kit::Picture("Check", &box->object(), Box::Centred({0, 0}, {64, 64}), kit::Disc(), art::kAccent));
    menu->paintTileAnimation = toggle;

    // Heights run from 700 down to 220 in steps of 160, so buttons 130 high keep a gap of 30.
    menu->startGameButton = Action(safe, "StartGame", "START", 700, art::kAccent);
    menu->buttonResetAll = Action(safe, "ResetAll", "RESET ALL", 540, Color::FromHex(0xEF476F));
    menu->testVibroButton = Action(safe, "TestVibro", "VIBRO TEST", 380, art::kBackFace);
    menu->testTapticNew = Action(safe, "TestTaptic", "TAPTIC TEST", 220, art::kBackFace);
    // Pinned 40 in from the top left corner of the safe area. It calls the launcher directly
    // instead of being stored in the menu like the other buttons.
    ui::Button* back = kit::ShapeButton("BackMM", safe, Box::Pinned({0, 1}, {40, -40}, {130, 130}), kit::Disc(),
                                        art::kBackFace, Style(), [] { launcher::MainAll::BackMM(); });
    // Parented to the button's face, so the arrow follows whatever the face does.
    kit::Words("Arrow", &kit::FaceOf(*back), Box::Centred({0, 0}, {100, 100}), "<", 64, art::kPaper);
}

}  // namespace tintroll
