/*
 * Reads and writes particle start colours and tints the big explosion. OnCreate has to record the
 * template colours before SetColor first overwrites them, since they are the only source for
 * restoring.
 */
#include "games/skyhoop/effects/effects.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace skyhoop {

engine::Color StartColor(const engine::ParticleSystem& system) {
    return system.Main().startColor.colorMax;
}

void SetStartColor(engine::ParticleSystem& system, engine::Color color) {
    system.Main().startColor = engine::MinMaxGradient(color);
}

void BigExplosion::OnCreate() {
    ParticleShot<BigExplosion>::OnCreate();
    main = object().GetComponent<engine::ParticleSystem>();
    if (engine::Transform* child = transform().GetChild(0))
        smoke = child->object().GetComponent<engine::ParticleSystem>();
    if (main) mainColor = StartColor(*main);
    if (smoke) smokeColor = StartColor(*smoke);
}

void BigExplosion::SetColor(engine::Color c) {
    engine::Color rgb = c == engine::Color::Clear() ? mainColor : c;
    engine::Color mainStart{rgb.r, rgb.g, rgb.b, mainColor.a};
    if (main) SetStartColor(*main, mainStart);
    // A clear colour has become the main colour above, so both ways of asking for the template end
    // here, and the smoke gets its own colour instead of the main one.
    if (mainStart == mainColor) rgb = smokeColor;
    if (smoke) SetStartColor(*smoke, {rgb.r, rgb.g, rgb.b, smokeColor.a});
}

}  // namespace skyhoop
