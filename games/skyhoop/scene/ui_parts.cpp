/*
 * Builds labels, round buttons and icons from the launcher kit's nodes and paints. Icon measures
 * are fractions of a given side, so one drawing serves buttons of different sizes. SoundToggle
 * puts the pieces together: a disc, a click target, both speaker states and the component that
 * runs them.
 */
#include "games/skyhoop/scene/ui_parts.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/screens/sound_button.h"
#include "launcher/services/views/glyphs.h"

namespace skyhoop::ui_parts {

using engine::Object;

engine::ui::Text* Words(Object* parent, const std::string& name, const kit::Box& box, const std::string& text,
                        int size, engine::Color color) {
    Object* o = kit::Node(name, parent, box);
    engine::ui::Text* t = kit::Label(o, text, size, true, color);
    // Without this a label lying on a button would catch the touch meant for the button.
    t->SetRaycastTarget(false);
    t->SetRichText(true);
    return t;
}

Object* RoundButton(const std::string& name, Object* parent, const kit::Box& box,
                    std::function<void()> onClick) {
    Object* o = kit::Node(name, parent, box);
    kit::Paint(o, kit::Disc(), kDisc);
    kit::Clickable(o, std::move(onClick));
    return o;
}

void PauseIcon(Object* parent, float side, engine::Color color) {
    // For a side of 100 the bars are 16 wide and 50 tall with centres at -14 and 14, which leaves
    // 12 clear between them.
    float w = side * 0.16f, h = side * 0.5f, gap = side * 0.14f;
    launcher::glyphs::Stroke(parent, {-gap, -h / 2}, {-gap, h / 2}, w, color);
    launcher::glyphs::Stroke(parent, {gap, -h / 2}, {gap, h / 2}, w, color);
}

Object* SpeakerIcon(const std::string& name, Object* parent, float side, bool on, engine::Color color) {
    Object* icon = kit::Node(name, parent, kit::Box::At({0.5f, 0.5f}, {0, 0}, {side, side}));
    kit::Paint(icon, kit::Disc(), engine::Color{0, 0, 0, 0})->SetRaycastTarget(false);
    // The offsets below are in half sides from the centre. For a side of 100, s is 50: the box
    // ends at x = -13.75 and the cone starts at -15, so the two overlap and read as one shape.
    float s = side * 0.5f;
    Object* box = kit::Node("Box", icon, kit::Box::At({0.5f, 0.5f}, {-s * 0.45f, 0}, {s * 0.35f, s * 0.45f}));
    kit::Paint(box, kit::Rounded({s * 0.35f, s * 0.45f}, 4), color)->SetRaycastTarget(false);
    float w = side * 0.09f;
    launcher::glyphs::Stroke(icon, {-s * 0.3f, s * 0.2f}, {s * 0.05f, s * 0.5f}, w, color);
    launcher::glyphs::Stroke(icon, {-s * 0.3f, -s * 0.2f}, {s * 0.05f, -s * 0.5f}, w, color);
    launcher::glyphs::Stroke(icon, {s * 0.05f, -s * 0.5f}, {s * 0.05f, s * 0.5f}, w, color);
    // Both variants stay right of the cone, which ends at 0.05 s: the waves stand at 0.35 s and
    // 0.6 s, the cross spans 0.3 s to 0.75 s.
    if (on) {
        launcher::glyphs::Stroke(icon, {s * 0.35f, -s * 0.25f}, {s * 0.35f, s * 0.25f}, w, color);
        launcher::glyphs::Stroke(icon, {s * 0.6f, -s * 0.45f}, {s * 0.6f, s * 0.45f}, w, color);
    } else {
        launcher::glyphs::Stroke(icon, {s * 0.3f, -s * 0.3f}, {s * 0.75f, s * 0.3f}, w, color);
        launcher::glyphs::Stroke(icon, {s * 0.3f, s * 0.3f}, {s * 0.75f, -s * 0.3f}, w, color);
    }
    return icon;
}

Object* SoundToggle(Object* parent, const kit::Box& box) {
    Object* o = kit::Node("Sound", parent, box);
    kit::Paint(o, kit::Disc(), kDisc);
    // The empty handler makes the disc pressable without giving it an action here.
    kit::Clickable(o, [] {});
    // The shorter edge decides, so the icon fits a box that is not square: 120 by 100 gives 70.
    float side = std::min(box.size.x, box.size.y) * 0.7f;
    // Both icons lie on the same spot, and they exist before SoundButton is added.
    SpeakerIcon("On", o, side, true, kPaper);
    SpeakerIcon("Off", o, side, false, kPaper);
    o->AddComponent<SoundButton>();
    return o;
}

}  // namespace skyhoop::ui_parts
