/*
 * Simulates and draws the sparks of one emitter. Play resets the clock and emits the burst;
 * OnUpdate then adds the stream, moves and ages the sparks and drops the expired ones. Positions
 * and velocities are kept in the simulation space, and ToWorld converts positions for drawing and
 * bounds. Stop ends the stream alone, while Clear also empties the list.
 */
#include "games/swishbolt/effects/sparks.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"

namespace swishbolt {
namespace {

// Built on the first call and shared from then on by the emitters that have no sprite of their
// own.
const std::shared_ptr<engine::Sprite>& SoftDot() {
    static std::shared_ptr<engine::Sprite> dot = [] {
        auto s = engine::Sprite::Circle(1.0f);
        s->SetSoftness(0.25f);
        return s;
    }();
    return dot;
}

}  // namespace

std::string SimulationSpaceName(SimulationSpace space) {
    switch (space) {
        case SimulationSpace::Local:
            return "Local";
        case SimulationSpace::World:
            return "World";
        case SimulationSpace::Custom:
            return "Custom";
    }
    return std::to_string(static_cast<int>(space));
}

const engine::Transform* Sparks::SpaceTransform() const {
    switch (settings.simulationSpace) {
        case SimulationSpace::Local:
            return &transform();
        case SimulationSpace::Custom: {
            engine::Object* space = settings.customSimulationSpace.get();
            return space ? &space->transform() : nullptr;
        }
        default:
            return nullptr;
    }
}

glm::vec3 Sparks::ToWorld(glm::vec2 position) const {
    if (const engine::Transform* space = SpaceTransform())
        return space->TransformPoint(glm::vec3(position, 0));
    // Sparks are flat, so in world space they take their depth from the emitter.
    return glm::vec3(position, transform().Position().z);
}

void Sparks::OnCreate() {
    // Seeds the emitter's own generator from the shared one, so its later draws don't depend on
    // who else uses the shared one.
    random_.Seed(static_cast<uint32_t>(engine::Random::Range(0, 1 << 30)));
    if (!settings.sprite) settings.sprite = SoftDot();
}

// Sparks still alive from an earlier Play stay, and they count against maxSparks when the new
// burst is emitted.
void Sparks::Play() {
    playing_ = true;
    playTime_ = 0;
    owed_ = 0;
    Emit(settings.burst);
}

void Sparks::Stop() {
    playing_ = false;
}

void Sparks::Clear() {
    playing_ = false;
    sparks_.clear();
}

// Adds up to `count` sparks at the emitter's position. Once maxSparks are alive the rest of the
// request is dropped, not saved for later.
void Sparks::Emit(int count) {
    glm::vec3 origin = transform().Position();
    // The origin is brought into the simulation space, where the spark will live; the direction
    // angle is measured along that space's own axes.
    if (const engine::Transform* space = SpaceTransform()) origin = space->InverseTransformPoint(origin);
    for (int i = 0; i < count && static_cast<int>(sparks_.size()) < settings.maxSparks; ++i) {
        float half = settings.spreadDegrees * 0.5f;
        float angle = (settings.directionDegrees + random_.Range(-half, half)) * engine::kDeg2Rad;
        float speed = random_.Range(settings.speedMin, settings.speedMax);
        // An angle of 0 gives (0, 1), straight up, and 90 degrees gives (-1, 0), to the left.
        glm::vec2 dir(-std::sin(angle), std::cos(angle));
        glm::vec2 offset =
            settings.jitter > 0 ? random_.InsideUnitCircle() * settings.jitter : glm::vec2(0.0f);
        // Life varies from 70% to 100% of the setting, 0.35 to 0.5 s for a lifetime of 0.5. It
        // stays within the lifetime, which keeps TotalDuration an upper bound.
        sparks_.push_back({glm::vec2(origin) + offset, dir * speed, 0.0f,
                           settings.lifetime * random_.Range(0.7f, 1.0f), random_.Range(0.0f, 360.0f)});
    }
}

void Sparks::OnUpdate() {
    float dt = engine::Time::DeltaTime();
    if (dt <= 0) return;
    if (playing_) {
        playTime_ += dt;
        // The frame that reaches the duration still emits its share below.
        if (settings.duration > 0 && playTime_ >= settings.duration) playing_ = false;
        // Fractions of a spark are carried over: rate 30 at 0.05 s owes 1.5, so one is emitted and
        // 0.5 kept, and the next frame owes 2 and emits both.
        owed_ += settings.rate * dt;
        int whole = static_cast<int>(owed_);
        owed_ -= static_cast<float>(whole);
        Emit(whole);
    }
    // Held at zero, because a strong drag or a long frame would otherwise turn the velocity round:
    // drag 100 at 0.02 s would give -1.
    float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& s : sparks_) {
        s.age += dt;
        s.velocity = s.velocity * keep + settings.gravity * dt;
        s.position += s.velocity * dt;
    }
    std::erase_if(sparks_, [](const Particle& s) { return s.age >= s.life; });
}

void Sparks::SetParticles(std::vector<Particle> particles) {
    if (static_cast<int>(particles.size()) > settings.maxSparks) particles.resize(settings.maxSparks);
    sparks_ = std::move(particles);
}

engine::Color Sparks::ColorOf(const Particle& p) const {
    // A spark with no life counts as finished and shows the end colour, which also avoids dividing
    // by zero.
    float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    return engine::Color::Lerp(settings.colorStart, settings.colorEnd, t);
}

// Starts from the emitter's position, so the bounds contain it even with no sparks alive, then
// widens by the start size because the loop adds spark centres alone.
engine::Bounds Sparks::WorldBounds() const {
    glm::vec3 p = transform().Position();
    engine::Bounds b{p, glm::vec3(0.0f)};
    for (const Particle& s : sparks_) b.Encapsulate(ToWorld(s.position));
    b.size += glm::vec3(settings.sizeStart, settings.sizeStart, 0);
    return b;
}

void Sparks::Submit(engine::RenderList& list) const {
    if (!settings.sprite) return;
    glm::vec2 native = settings.sprite->Size();
    // Sizes refer to the sprite's longer side: a 2 by 1 sprite at size 0.3 is scaled by 0.15 and
    // drawn 0.3 by 0.15.
    float unit = std::max(native.x, native.y);
    for (const Particle& s : sparks_) {
        float t = std::clamp(s.age / s.life, 0.0f, 1.0f);
        float size = (settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t) / unit;
        if (size <= 0) continue;
        engine::SpriteDraw d;
        d.sprite = settings.sprite.get();
        // Scales, then turns, then moves. The space's transform acts on the position alone, so its
        // rotation and scale don't reach the sprite itself.
        d.world = glm::translate(glm::mat4(1.0f), ToWorld(s.position)) *
                  glm::rotate(glm::mat4(1.0f), s.rotation * engine::kDeg2Rad, glm::vec3(0, 0, 1)) *
                  glm::scale(glm::mat4(1.0f), glm::vec3(size, size, 1));
        d.color = ColorOf(s);
        d.sort = Place();
        d.material = MaterialAt(0);
        list.Add(d);
    }
}

}  // namespace swishbolt
