/*
 * Makes each shared shape on its first call and keeps it in a function-local static, so every
 * caller gets a reference to the same sprite pointer.
 */
#include "games/twistpath/scene/art.h"

#include "engine/render/sprite.h"

namespace twistpath::art {

const std::shared_ptr<engine::Sprite>& Circle() {
    static auto s = engine::Sprite::Circle(1);
    return s;
}
const std::shared_ptr<engine::Sprite>& Pill() {
    static auto s = engine::Sprite::RoundedRect({1, 1}, 0.5f);
    return s;
}
const std::shared_ptr<engine::Sprite>& Card() {
    static auto s = engine::Sprite::RoundedRect({1, 1}, 0.12f);
    return s;
}
const std::shared_ptr<engine::Sprite>& Ring() {
    static auto s = engine::Sprite::Ring(1, 0.16f);
    return s;
}
const std::shared_ptr<engine::Sprite>& Finger() {
    // The radius is nearly half the 0.55 width, so the ends come out almost round.
    static auto s = engine::Sprite::RoundedRect({0.55f, 1}, 0.27f);
    return s;
}

}  // namespace twistpath::art
