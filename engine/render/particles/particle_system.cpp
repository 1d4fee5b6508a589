/*
 * Simulate ages and moves the live particles, drops the dead, then has RunEmission walk the
 * emission clock through the step. RunEmission cuts the step at the start delay and at cycle ends,
 * EmitSegment works out the births from rate and bursts in each piece, and Spawn creates them
 * already aged to the step's end. Submit and WorldBounds only read the result. window_ covers
 * emission alone, while playing_ outlasts it until the particles are gone. Births share one
 * generator, so changing the order or number of draws changes what a seed produces.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particles/particle_simulation.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Bounds the work of one step: a tiny cycle under a long step, or a burst that repeats too fast.
constexpr int kMaxCyclesPerStep = 1000;
constexpr int kMaxBurstRepeatsPerStep = 10000;
// Keeps Duration() above zero, since it is a divisor and each full cycle must use up part of the
// step. At this length 1000 cycles cover 50 seconds; time beyond the cap is dropped.
constexpr float kMinDuration = 0.05f;

// Seeds follow construction order through a process-wide counter, so an effect that must repeat
// regardless of that order needs SetRandomSeed.
std::uint32_t NextDefaultSeed() {
    static std::uint32_t counter = 0;
    return ++counter * 2654435761u;  // spread consecutive systems apart
}

const std::shared_ptr<Sprite>& DefaultSprite() {
    static const std::shared_ptr<Sprite> circle = Sprite::Circle(1.0f);
    return circle;
}

// Maps the upper 24 bits to 0 to 1, both ends included; SizePick takes the lower 24 so the two
// picks differ. Reading the stored seed instead of the generator keeps a particle's pick constant
// for life.
float ColorPick(std::uint32_t seed) {
    return static_cast<float>(seed >> 8) / 16777215.0f;
}
float SizePick(std::uint32_t seed) {
    return static_cast<float>(seed & 0xffffffu) / 16777215.0f;
}

// Local-space particles grow with the system's object.
float SizeScale(glm::vec3 lossyScale) {
    // Averages width and height and ignores depth: (2, -4, 9) gives 3. Absolute values keep a
    // mirrored object from making sizes negative.
    return (std::abs(lossyScale.x) + std::abs(lossyScale.y)) * 0.5f;
}

}  // namespace

ParticleSystem::ParticleSystem() : seed_(NextDefaultSeed()), random_(seed_) {}

// Find, not Get, so destroying a system cannot create a simulation during teardown.
ParticleSystem::~ParticleSystem() {
    if (ParticleSimulation* s = ParticleSimulation::Find()) s->Unregister(this);
}

void ParticleSystem::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    seed_ = seed;
    random_.Seed(seed);
}

// Walks depth first; children are pushed in reverse so they pop in listed order. A skipped object
// takes its whole subtree with it. Systems on this object are left out, since callers handle this
// one themselves.
std::vector<ParticleSystem*> ParticleSystem::Children(bool includeInactive) const {
    std::vector<ParticleSystem*> out;
    std::vector<const Object*> stack{&object()};
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) {
            const Object* child = it->get();
            if (child->IsDestroyRequested() || (!includeInactive && !child->ActiveSelf())) continue;
            stack.push_back(child);
        }
        if (o == &object()) continue;
        for (ParticleSystem* ps : o->GetComponents<ParticleSystem>()) out.push_back(ps);
    }
    return out;
}

// Does nothing while playing, so a second Play neither restarts the cycle nor redraws the delay.
// Clearing hasLastOrigin_ keeps the first step from spreading births between an earlier run's
// position and the present one.
void ParticleSystem::StartPlaying() {
    if (playing_) return;
    playing_ = true;
    window_ = true;
    delayDrawn_ = false;
    delayLeft_ = 0;
    time_ = 0;
    rateCarry_ = 0;
    hasLastOrigin_ = false;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    playing_ = false;
    window_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Play(bool withChildren) {
    StartPlaying();
    if (withChildren)
        for (ParticleSystem* c : Children(false)) c->StartPlaying();
}

// Unlike Play, this reaches inactive children too, so a system whose object was since deactivated
// still stops.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    StopSelf(behavior);
    if (withChildren)
        for (ParticleSystem* c : Children(true)) c->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* c : Children(true)) c->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (IsEmitting() || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* c : Children(true))
        if (c->IsEmitting() || !c->particles_.empty()) return true;
    return false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

// A negative maxParticles counts as zero. The span must not point into this system's own
// particles, because assign overwrites them while reading.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(main_.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime_.enabled) return p.startColor;
    return p.startColor * colorOverLifetime_.color.Evaluate(p.NormalizedAge(), ColorPick(p.randomSeed));
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime_.enabled) return p.startSize;
    return p.startSize * sizeOverLifetime_.size.Evaluate(p.NormalizedAge(), SizePick(p.randomSeed));
}

float ParticleSystem::Duration() const {
    return std::max(main_.duration, kMinDuration);
}

// Local-space particles are rotated again when drawn, so gravity is turned back by the object's
// rotation to keep pulling down in the world.
glm::vec3 ParticleSystem::GravityInSimulationSpace() const {
    glm::vec3 g(0, -kGravity * main_.gravityModifier, 0);
    if (main_.simulationSpace == ParticleSimulationSpace::World) return g;
    return glm::inverse(transform().Rotation()) * g;
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Spawn(count, 0, transform().Position());
}

// Start values are read at time_, which RunEmission moves on only after a segment, so births in
// one segment share a phase and differ by their random picks.
void ParticleSystem::Spawn(int count, float age, glm::vec3 at) {
    const Transform& t = transform();
    const bool world = main_.simulationSpace == ParticleSimulationSpace::World;
    // World-space offsets take the object's scale and rotation but directions only its rotation,
    // so scaling widens the shape without raising the speed. Local particles get the transform
    // when drawn and ignore the emitter position.
    const glm::mat3 placement = world ? glm::mat3(t.LocalToWorldMatrix()) : glm::mat3(1.0f);
    const glm::quat heading = world ? t.Rotation() : glm::quat(1, 0, 0, 0);
    const glm::vec3 gravity = GravityInSimulationSpace();
    const float phase = std::clamp(time_ / Duration(), 0.0f, 1.0f);
    const std::size_t limit = static_cast<std::size_t>(std::max(main_.maxParticles, 0));
    age = std::max(age, 0.0f);

    for (int i = 0; i < count && particles_.size() < limit; ++i) {
        ShapeSample s = SampleShape(shape_, random_);
        Particle p;
        float lifetime = main_.startLifetime.Evaluate(phase, random_.Value());
        float speed = main_.startSpeed.Evaluate(phase, random_.Value());
        p.startSize = main_.startSize.Evaluate(phase, random_.Value());
        p.rotation = main_.startRotation.Evaluate(phase, random_.Value());
        p.angularVelocity = main_.startAngularVelocity.Evaluate(phase, random_.Value());
        p.startColor = main_.startColor.Evaluate(phase, random_.Value());
        p.randomSeed = random_.NextUInt();
        p.position = world ? at + placement * s.position : s.position;
        p.velocity = (heading * s.direction) * speed;
        p.startLifetime = lifetime;
        p.remainingLifetime = lifetime - age;
        // A particle with lifetime 0.1 born 0.15 before the step's end is already dead and is
        // skipped, though its random draws are spent. The negated test also rejects NaN.
        if (!(p.remainingLifetime > 0)) continue;
        // Born during the step: it has already lived part of it.
        p.velocity += gravity * age;
        p.position += p.velocity * age;
        p.rotation += p.angularVelocity * age;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitSegment(float from, float to, float segmentStart, float deltaTime,
                                 glm::vec3 frameStartOrigin, glm::vec3 origin) {
    // Emitters that move during a step lay their particles along the way.
    auto emitterAt = [&](float sinceStepStart) {
        float f = deltaTime > 0 ? std::clamp(sinceStepStart / deltaTime, 0.0f, 1.0f) : 1.0f;
        return frameStartOrigin + (origin - frameStartOrigin) * f;
    };
    const float duration = Duration();
    const float span = to - from;

    if (emission_.enabled && span > 0) {
        float rate = std::max(emission_.rateOverTime.Evaluate(from / duration, random_.Value()), 0.0f);
        if (rate > 0 && std::isfinite(rate)) {
            // With rate 10, span 0.25 and carry 0.5, owed is 3: births fall 0.05, 0.15 and 0.25
            // into the segment and the carry becomes 0. Without the carry, low rates would never
            // reach a whole particle.
            float owed = rateCarry_ + rate * span;
            // Limited while still a float, since converting a value too large for int is
            // undefined. Births above the limit are dropped, not postponed.
            int n = static_cast<int>(
                std::min(std::floor(owed), static_cast<float>(std::max(main_.maxParticles, 0))));
            for (int k = 0; k < n; ++k) {
                float bornAt = segmentStart + (static_cast<float>(k) + 1.0f - rateCarry_) / rate;
                Spawn(1, deltaTime - bornAt, emitterAt(bornAt));
            }
            rateCarry_ = owed - std::floor(owed);
        }
    }

    if (!emission_.enabled) return;
    int repeats = 0;
    for (const ParticleBurst& b : emission_.bursts) {
        bool repeating = b.interval > 0 && b.cycles != 1;
        long first = 0;
        // Jumps to the first repeat in the segment: from 1.0, time 0.2 and interval 0.5 give
        // ceil(1.6) = 2, due at 1.2. Counting up from 0 would spend the repeat cap on past
        // repeats.
        if (repeating && from > b.time) first = static_cast<long>(std::ceil((from - b.time) / b.interval));
        for (long k = first; repeats < kMaxBurstRepeatsPerStep; ++k, ++repeats) {
            if (k > 0 && !repeating) break;
            if (b.cycles > 0 && k >= b.cycles) break;
            float at = b.time + static_cast<float>(k) * (repeating ? b.interval : 0.0f);
            // A segment includes its start but not its end, so a repeat on the boundary between
            // two steps belongs to the later one. Cycles of zero or less repeat until the
            // duration.
            if (at >= to || at >= duration) break;
            if (at < from) continue;
            if (b.probability < 1 && !(random_.Value() < b.probability)) continue;
            int count = random_.Range(b.minCount, std::max(b.minCount, b.maxCount) + 1);
            float bornAt = segmentStart + (at - from);
            Spawn(count, deltaTime - bornAt, emitterAt(bornAt));
        }
    }
}

void ParticleSystem::RunEmission(float deltaTime, glm::vec3 frameStartOrigin, glm::vec3 origin) {
    float left = deltaTime;
    // Drawn once per play, not per cycle, so a looping system waits only before its first cycle.
    if (!delayDrawn_) {
        delayLeft_ = std::max(main_.startDelay.Evaluate(0, random_.Value()), 0.0f);
        delayDrawn_ = true;
    }
    if (delayLeft_ > 0) {
        float used = std::min(left, delayLeft_);
        delayLeft_ -= used;
        left -= used;
    }
    const float duration = Duration();
    for (int cycle = 0; left > 0 && window_ && cycle < kMaxCyclesPerStep; ++cycle) {
        float end = std::min(time_ + left, duration);
        EmitSegment(time_, end, deltaTime - left, deltaTime, frameStartOrigin, origin);
        left -= end - time_;
        time_ = end;
        if (time_ < duration) break;
        if (main_.looping) {
            time_ = 0;
        } else {
            window_ = false;
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    const glm::vec3 origin = transform().Position();
    const glm::vec3 frameStartOrigin = hasLastOrigin_ ? lastOrigin_ : origin;
    const glm::vec3 gravity = GravityInSimulationSpace();
    // Live particles move before emission because Spawn ages newborns itself; the other order
    // would move them twice. Removing the dead first also frees room under maxParticles.
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0); });

    if (IsEmitting()) RunEmission(seconds, frameStartOrigin, origin);
    lastOrigin_ = origin;
    hasLastOrigin_ = true;
    if (playing_ && !window_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::WorldBounds() const {
    const bool local = main_.simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 world = transform().LocalToWorldMatrix();
    const float scale = local ? SizeScale(transform().LossyScale()) : 1.0f;
    // Without particles the bounds shrink to a point at the emitter.
    if (particles_.empty()) return {transform().Position(), glm::vec3(0.0f)};
    bool first = true;
    Bounds b;
    for (const Particle& p : particles_) {
        glm::vec3 pos = local ? glm::vec3(world * glm::vec4(p.position, 1.0f)) : p.position;
        glm::vec3 half(std::abs(CurrentSize(p)) * scale * 0.5f);
        if (first) {
            b = Bounds::MinMax(pos - half, pos + half);
            first = false;
        } else {
            b.Encapsulate(pos - half);
            b.Encapsulate(pos + half);
        }
    }
    return b;
}

void ParticleSystem::Submit(RenderList& list) const {
    if (particles_.empty()) return;
    const bool local = main_.simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 world = transform().LocalToWorldMatrix();
    const float scale = local ? SizeScale(transform().LossyScale()) : 1.0f;
    const ViewInfo& view = list.view;

    SpriteDraw d;
    // The list borrows this raw pointer, so the sprite must stay alive until the frame is drawn;
    // the default one is held by a static.
    d.sprite = sprite_ ? sprite_.get() : DefaultSprite().get();
    d.sort = Place();
    d.material = MaterialAt(0);
    d.overrides = OverridesOrNull();
    for (const Particle& p : particles_) {
        float size = CurrentSize(p) * scale;
        Color color = CurrentColor(p);
        if (!(size > 0) || !(color.a > 0)) continue;
        glm::vec3 pos = local ? glm::vec3(world * glm::vec4(p.position, 1.0f)) : p.position;
        // Faces the camera, turned by the particle's rotation about the view axis.
        float angle = p.rotation * kDeg2Rad;
        float c = std::cos(angle), s = std::sin(angle);
        d.world = glm::mat4(1.0f);
        // The sprite's axes are the camera's, turned from right towards up: at 90 degrees its x
        // axis lies along view.up and its y axis along -view.right.
        d.world[0] = glm::vec4((view.right * c + view.up * s) * size, 0.0f);
        d.world[1] = glm::vec4((view.up * c - view.right * s) * size, 0.0f);
        d.world[2] = glm::vec4(view.forward, 0.0f);
        d.world[3] = glm::vec4(pos, 1.0f);
        d.color = color;
        list.Add(d);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (ParticleSimulation* s = ParticleSimulation::Get()) s->Register(this);
    // Children are not started here; each follows its own playOnEnable.
    if (main_.playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (ParticleSimulation* s = ParticleSimulation::Find()) s->Unregister(this);
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
