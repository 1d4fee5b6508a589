#pragma once
// A clip's curves bound to the objects and components under one animated object, looked up once.
//
// Transform curves: "localPosition.x|y|z", "localEulerAngles.x|y|z" (degrees) and
// "localScale.x|y|z"; the axes a clip leaves alone keep their values. Euler angles a binding wrote
// are carried over between frames, so a spin past 180 degrees stays continuous. "active" switches
// the object on above 0.5. Any other name goes to PropertyRegistry. A path or property that cannot
// be found is logged once and skipped.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/property_registry.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

class ClipBinding {
public:
    ClipBinding(Object& root, std::shared_ptr<const AnimationClip> clip);

    const AnimationClip& Clip() const { return *clip_; }
    // Writes every bound curve at that time in the clip. A weight below 1 moves each value only
    // that far from what it is now (layers over a base pose); 0 writes nothing.
    void Apply(float clipTime, float weight = 1.0f);
    // Calls the events passed between two playback times (see AnimationClip::EventsBetween) on
    // every component of the animated object that registered the method.
    void FireEvents(float from, float to, bool includeFrom);

private:
    enum class Kind { Position, Euler, Scale, Active, Property };
    struct Track {
        Ref<Object> object;
        glm::vec3 value[3]{};  // position, euler, scale while applying
        glm::vec3 writtenEuler{0.0f};
        unsigned long long writtenVersion = 0;
        bool written = false;
        unsigned dirty = 0;
    };
    struct Bound {
        std::size_t curve = 0;  // index into the clip's curves
        Kind kind = Kind::Property;
        int axis = 0;
        int track = -1;
        Ref<Object> object;
        std::optional<BoundProperty> property;
    };

    void Bind();
    int TrackFor(Object& object);

    Ref<Object> root_;
    std::shared_ptr<const AnimationClip> clip_;
    std::size_t boundCurveCount_ = 0;
    std::vector<Track> tracks_;
    std::vector<Bound> bound_;
    std::set<std::string> warnedEvents_;
};

// One binding per clip for one animated object.
class ClipBindings {
public:
    ClipBinding& For(Object& root, const std::shared_ptr<const AnimationClip>& clip);
    void Clear() { bindings_.clear(); }

private:
    std::map<const AnimationClip*,
             std::pair<std::shared_ptr<const AnimationClip>, std::unique_ptr<ClipBinding>>>
        bindings_;
};

}  // namespace engine
