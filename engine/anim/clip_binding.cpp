/*
 * Turns a clip's curves into writes on live objects. Bind resolves each curve's path and property
 * into a Bound; Apply evaluates the curves and writes them, gathering transform axes in one Track
 * per object while active flags and registered properties are set straight away. FireEvents works
 * apart from Apply and sends the clip's events to the root. Objects are held by Ref and checked
 * for null before use.
 */
#include "engine/anim/clip_binding.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

struct TransformProperty {
    int vector = -1;  // 0 position, 1 euler, 2 scale
    int axis = 0;
};

// Matches only a whole prefix plus one letter from x to z: "localScale.y" gives {2, 1}, while
// "localScale.xy" gives vector -1, which sends Bind on to the other kinds of property.
TransformProperty ParseTransformProperty(const std::string& name) {
    static const char* const kVectors[] = {"localPosition.", "localEulerAngles.", "localScale."};
    for (int v = 0; v < 3; ++v) {
        std::string prefix = kVectors[v];
        if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) continue;
        char axis = name.back();
        if (axis >= 'x' && axis <= 'z') return {v, axis - 'x'};
    }
    return {};
}

}  // namespace

ClipBinding::ClipBinding(Object& root, std::shared_ptr<const AnimationClip> clip)
    : root_(&root), clip_(std::move(clip)) {
    Bind();
}

// Curves on the same object share a track, so their axes end up in one write. Returns an index,
// not a pointer, because tracks_ may reallocate as it grows.
int ClipBinding::TrackFor(Object& object) {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].object.get() == &object) return static_cast<int>(i);
    tracks_.push_back({});
    tracks_.back().object = &object;
    return static_cast<int>(tracks_.size() - 1);
}

void ClipBinding::Bind() {
    tracks_.clear();
    bound_.clear();
    Object* root = root_.get();
    const auto& curves = clip_->Curves();
    boundCurveCount_ = curves.size();
    if (!root) return;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurveBinding& c = curves[i];
        Transform* t = c.path.empty() ? &root->transform() : root->transform().Find(c.path);
        if (!t) {
            Log::Warning("Clip '" + clip_->Name() + "': no object '" + c.path + "' under '" + root->Path() +
                         "'");
            continue;
        }
        Object& target = t->object();
        Bound b;
        b.curve = i;
        if (TransformProperty tp = ParseTransformProperty(c.property); tp.vector >= 0) {
            b.kind = static_cast<Kind>(tp.vector);
            b.axis = tp.axis;
            b.track = TrackFor(target);
        } else if (c.property == "active") {
            b.kind = Kind::Active;
            b.object = &target;
        } else if (auto p = PropertyRegistry::Find(target, c.property)) {
            b.property = std::move(p);
        } else {
            Log::Warning("Clip '" + clip_->Name() + "': '" + target.Path() +
                         "' has no animatable property '" + c.property + "'");
            continue;
        }
        bound_.push_back(std::move(b));
    }
}

void ClipBinding::Apply(float clipTime, float weight) {
    if (weight <= 0 || !root_) return;
    // Each Bound holds an index into the curves, so the indices are rebuilt when the count
    // changes.
    if (clip_->Curves().size() != boundCurveCount_) Bind();  // the clip was edited since
    auto blend = [weight](float current, float target) {
        return weight >= 1 ? target : current + (target - current) * weight;
    };

    for (Track& t : tracks_) {
        t.dirty = 0;
        Object* o = t.object.get();
        if (!o) continue;
        const Transform& tf = o->transform();
        t.value[0] = tf.LocalPosition();
        // Starts from the angles written last time if the transform's version hasn't moved since.
        // Angles read back could be an equal rotation in other numbers, such as -170 for 190, and
        // a blend from them would jump.
        t.value[1] = t.written && tf.Version() == t.writtenVersion ? t.writtenEuler : tf.LocalEulerAngles();
        t.value[2] = tf.LocalScale();
    }

    const auto& curves = clip_->Curves();
    for (const Bound& b : bound_) {
        float v = curves[b.curve].curve.Evaluate(clipTime);
        switch (b.kind) {
            case Kind::Position:
            case Kind::Euler:
            case Kind::Scale: {
                Track& t = tracks_[b.track];
                int vec = static_cast<int>(b.kind);
                // With weight 0.25, a current 10 and a curve value of 20 give 12.5. Axes without a
                // curve keep the value loaded above.
                t.value[vec][b.axis] = blend(t.value[vec][b.axis], v);
                t.dirty |= 1u << vec;
                break;
            }
            case Kind::Active:
                if (Object* o = b.object.get()) o->SetActive(v > 0.5f);
                break;
            case Kind::Property:
                // Written at once, so a later curve on another channel of the same colour starts
                // from this result and keeps it.
                b.property->Set(blend(b.property->Get(), v));
                break;
        }
    }

    for (Track& t : tracks_) {
        Object* o = t.object.get();
        if (!o || !t.dirty) continue;
        Transform& tf = o->transform();
        if (t.dirty & 1u) tf.SetLocalPosition(t.value[0]);
        if (t.dirty & 2u) {
            tf.SetLocalEulerAngles(t.value[1]);
            t.writtenEuler = t.value[1];
        }
        if (t.dirty & 4u) tf.SetLocalScale(t.value[2]);
        // The version is read after the last setter. Read before SetLocalScale, a change caused by
        // our own scale write would pass for someone else's on the next call.
        if (t.dirty & 2u) {
            t.writtenVersion = tf.Version();
            t.written = true;
        }
    }
}

void ClipBinding::FireEvents(float from, float to, bool includeFrom) {
    if (clip_->Events().empty()) return;
    for (const AnimationEvent& e : clip_->EventsBetween(from, to, includeFrom)) {
        // Fetched again for each event, since the handler of the previous one may have destroyed
        // the object.
        Object* root = root_.get();
        if (!root) return;
        bool received = false;
        for (const auto& c : root->Components())
            if (c->IsAlive() && c->HasMethod(e.function)) received = true;
        if (!received) {
            if (warnedEvents_.insert(e.function).second)
                Log::Warning("Animation event '" + e.function + "' of clip '" + clip_->Name() +
                             "' has no receiver on '" + root->Path() + "'");
            continue;
        }
        root->SendMessage(e.function, e.argument);
    }
}

ClipBinding& ClipBindings::For(Object& root, const std::shared_ptr<const AnimationClip>& clip) {
    // The slot also holds the shared_ptr, so the address used as key can't pass to another clip
    // while the entry exists.
    auto& slot = bindings_[clip.get()];
    if (!slot.second) slot = {clip, std::make_unique<ClipBinding>(root, clip)};
    return *slot.second;
}

}  // namespace engine
