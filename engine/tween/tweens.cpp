/*
 * Builds the tweens callers ask for and passes control calls on to the one Manager. Each factory
 * first checks its functions and numbers, then makes a value, path, shake or sequence node and
 * hands it to Register, which gives the Manager shared ownership and the caller a weak handle. The
 * handle therefore does not keep a tween alive. Ticking, killing, completing and counting go
 * straight to the Manager, so no state is kept here.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/shake.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace {

using tween_detail::Manager;

// NaN, both infinities and negative numbers become 0 with a warning, so -0.5 gives 0 and the tween
// is still made.
float CleanDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0) return duration;
    Log::Warning("Tweens: a duration must be a finite number of seconds of at least 0; using 0");
    return 0;
}

template <class NodeType>
std::weak_ptr<tween_detail::Node> Register(std::shared_ptr<NodeType> node) {
    // The weak handle has to be taken first: the move below leaves `node` empty, and a handle made
    // from it then would refer to nothing.
    std::weak_ptr<tween_detail::Node> handle = node;
    Manager::Instance().Add(std::move(node));
    return handle;
}

// A false result makes the factories return a default-constructed handle before any node exists;
// `what` is just the method name for the log.
bool Usable(bool hasFunctions, const char* what) {
    if (hasFunctions) return true;
    Log::Error(std::string("Tweens::") + what + " needs its functions; no tween was made");
    return false;
}

}  // namespace

// The std::type_identity_t parameters take no part in deduction, so T comes from `end` and plain
// lambdas convert to the getter and setter.
template <Tweenable T>
Tween Tweens::To(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter, const T& end,
                 float duration) {
    if (!Usable(getter && setter, "To")) return {};
    return Tween(Register(std::make_shared<tween_detail::ValueTween<T>>(std::move(getter), std::move(setter),
                                                                        end, CleanDuration(duration))));
}

template <Tweenable T>
Tween Tweens::Value(const T& from, const T& to, float duration, Setter<std::type_identity_t<T>> onValue) {
    if (!Usable(static_cast<bool>(onValue), "Value")) return {};
    // The getter holds its own copy of `from`, because it runs when the tween starts, long after
    // the caller's reference may have gone. If the tween is made relative, `to` counts as an
    // offset: from 2 with 3 ends at 5.
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A type added to Tweenable needs a To and a Value line below, besides its
// ValueMath.
template Tween Tweens::To<float>(Getter<float>, Setter<float>, const float&, float);
template Tween Tweens::To<glm::vec2>(Getter<glm::vec2>, Setter<glm::vec2>, const glm::vec2&, float);
template Tween Tweens::To<glm::vec3>(Getter<glm::vec3>, Setter<glm::vec3>, const glm::vec3&, float);
template Tween Tweens::To<glm::vec4>(Getter<glm::vec4>, Setter<glm::vec4>, const glm::vec4&, float);
template Tween Tweens::To<Color>(Getter<Color>, Setter<Color>, const Color&, float);
template Tween Tweens::To<glm::quat>(Getter<glm::quat>, Setter<glm::quat>, const glm::quat&, float);
template Tween Tweens::Value<float>(const float&, const float&, float, Setter<float>);
template Tween Tweens::Value<glm::vec2>(const glm::vec2&, const glm::vec2&, float, Setter<glm::vec2>);
template Tween Tweens::Value<glm::vec3>(const glm::vec3&, const glm::vec3&, float, Setter<glm::vec3>);
template Tween Tweens::Value<glm::vec4>(const glm::vec4&, const glm::vec4&, float, Setter<glm::vec4>);
template Tween Tweens::Value<Color>(const Color&, const Color&, float, Setter<Color>);
template Tween Tweens::Value<glm::quat>(const glm::quat&, const glm::quat&, float, Setter<glm::quat>);

Tween Tweens::Path(Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> waypoints,
                   float duration, PathType type, int resolution) {
    if (!Usable(getter && setter, "Path")) return {};
    // An empty list is reported but not refused: the caller still gets a live tween that runs for
    // its duration.
    if (waypoints.empty()) Log::Warning("Tweens::Path: no waypoints; the point stays where it is");
    if (resolution < 1) {
        Log::Warning("Tweens::Path: the resolution must be at least 1; using 1");
        resolution = 1;
    }
    return Tween(Register(
        std::make_shared<tween_detail::PathTween>(std::move(getter), std::move(setter), std::move(waypoints),
                                                  CleanDuration(duration), type, resolution)));
}

Tween Tweens::Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, glm::vec3 strength,
                    int vibrato, float randomness, bool fadeOut, uint32_t seed) {
    if (!Usable(getter && setter, "Shake")) return {};
    // Cleaned before use because the offsets and the node must be built from the same duration,
    // and neither may see a NaN or negative one.
    duration = CleanDuration(duration);
    if (vibrato < 1) {
        Log::Warning("Tweens::Shake: the vibrato must be at least 1; using 1");
        vibrato = 1;
    }
    auto node = std::make_shared<tween_detail::ShakeTween>(
        std::move(getter), std::move(setter),
        ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, seed), duration);
    // Replaces the default OutQuad before the node is registered; a caller can still set another
    // ease through the handle.
    node->SetEase(Ease::Linear);
    return Tween(Register(std::move(node)));
}

// Spreads one strength over the three axes, so 0.5 becomes (0.5, 0.5, 0.5); the other overload
// does the checks.
Tween Tweens::Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, float strength,
                    int vibrato, float randomness, bool fadeOut, uint32_t seed) {
    return Shake(std::move(getter), std::move(setter), duration, glm::vec3(strength), vibrato, randomness,
                 fadeOut, seed);
}

// The delay is a sequence holding nothing but an interval, with the callback in its Complete
// event. That is why completing the handle early runs the callback, while a plain kill does not
// complete it.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    if (!Usable(static_cast<bool>(callback), "DelayedCall")) return {};
    auto node = std::make_shared<tween_detail::SequenceNode>();
    node->AppendInterval(CleanDuration(seconds));
    node->SetCallback(tween_detail::Node::Event::Complete, std::move(callback));
    return Tween(Register(std::move(node)));
}

Sequence Tweens::NewSequence() {
    return Sequence(Register(std::make_shared<tween_detail::SequenceNode>()));
}

void Tweens::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    Manager::Instance().Tick(scaledDeltaTime, unscaledDeltaTime);
}

int Tweens::Kill(const void* target, bool complete) {
    return Manager::Instance().Kill(target, complete);
}
// TweenSystem's destructor calls this with `complete` left at false, so leftover tweens are
// dropped without jumping to their ends.
int Tweens::KillAll(bool complete) {
    return Manager::Instance().KillAll(complete);
}
int Tweens::Complete(const void* target) {
    return Manager::Instance().Complete(target);
}
int Tweens::CompleteAll() {
    return Manager::Instance().CompleteAll();
}
bool Tweens::IsTweening(const void* target) {
    return Manager::Instance().IsTweening(target);
}
int Tweens::ActiveCount() {
    return Manager::Instance().ActiveCount();
}

}  // namespace engine
