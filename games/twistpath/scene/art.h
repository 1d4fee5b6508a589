#pragma once
// The game's look: the accent, inks and the procedural shapes of its screens (its icons are the
// engine's).

#include <memory>

#include "engine/core/color.h"

namespace engine {
class Sprite;
}

namespace twistpath::art {

inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFFB020);
inline constexpr engine::Color kAccentDark = engine::Color::FromHex(0xD9861A);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x2B2D42);
inline constexpr engine::Color kPanel = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kShadow{0, 0, 0, 0.22f};
inline constexpr engine::Color kDim{0.08f, 0.08f, 0.16f, 0.55f};
inline constexpr engine::Color kSoftWhite{1, 1, 1, 0.85f};

const std::shared_ptr<engine::Sprite>& Circle();
const std::shared_ptr<engine::Sprite>& Pill();
const std::shared_ptr<engine::Sprite>& Card();
const std::shared_ptr<engine::Sprite>& Ring();
const std::shared_ptr<engine::Sprite>& Finger();

}  // namespace twistpath::art
