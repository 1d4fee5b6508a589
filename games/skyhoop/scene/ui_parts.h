#pragma once
// Pieces the game's screens are laid out with: labels, page nodes, round icon buttons and icons.

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "launcher/services/views/ui_kit.h"

namespace engine::ui {
class Text;
}

namespace skyhoop::ui_parts {

namespace kit = launcher::kit;

inline constexpr engine::Color kInk = engine::Color::FromHex(0x1F3B57);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kShade = engine::Color{0.06f, 0.12f, 0.2f, 0.55f};
inline constexpr engine::Color kDisc = engine::Color{0, 0, 0, 0.22f};

// A label that takes no touches.
engine::ui::Text* Words(engine::Object* parent, const std::string& name, const kit::Box& box,
                        const std::string& text, int size, engine::Color color);
// A round button of a soft dark disc.
engine::Object* RoundButton(const std::string& name, engine::Object* parent, const kit::Box& box,
                            std::function<void()> onClick);
void PauseIcon(engine::Object* parent, float side, engine::Color color);
// A speaker with waves (on) or with a cross (off), filling a child of that name.
engine::Object* SpeakerIcon(const std::string& name, engine::Object* parent, float side, bool on,
                            engine::Color color);
// The sound toggle of the game, as a round button.
engine::Object* SoundToggle(engine::Object* parent, const kit::Box& box);

}  // namespace skyhoop::ui_parts
