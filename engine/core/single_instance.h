#pragma once
// One registered instance per class T, held as a Ref: it reads none once its object is destroyed,
// so a manager left behind by an unloaded scene never answers, and the slot is emptied when the
// instance is freed. T derives from SingleInstance<T>
// (or SingleInstance<T, SomeComponentBase>) and claims the slot where it registers (its creation,
// its first frame, a set-up hook of its own), saying what a second live instance does:
//
//   void OnCreate() override {
//       if (!ClaimInstance(engine::kFirstWins)) return;  // a copy: its object goes at the frame's end
//       ...
//   }

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

// What a claim does while another live instance holds the slot.
enum class OnDuplicate {
    kTakeOver,     // newest wins: the newcomer takes the slot, the older one runs on unregistered
    kDestroyCopy,  // first wins: the newcomer's whole object is destroyed at the end of the frame
    kKeepCopy,     // first wins: the newcomer runs on unregistered
};

struct InstanceRule {
    OnDuplicate onDuplicate = OnDuplicate::kDestroyCopy;
    // Written when a claim meets another live instance; empty writes nothing.
    std::string_view warning = {};
    LogLevel level = LogLevel::Warning;
};

inline constexpr std::string_view kOnlyOnceWarning = "A singleton can only be instantiated once!";
inline constexpr InstanceRule kNewestWins{OnDuplicate::kTakeOver};
inline constexpr InstanceRule kFirstWins{OnDuplicate::kDestroyCopy};
inline constexpr InstanceRule kFirstWinsWarned{OnDuplicate::kDestroyCopy, kOnlyOnceWarning};

// Logs the rule's warning and destroys the copy when the rule says so; true when the newcomer
// takes the slot.
bool SettleDuplicate(Component& newcomer, const InstanceRule& rule);

template <class T, class Base = Component>
class SingleInstance : public Base {
public:
    using Base::Base;

    // None before the first claim and once the registered instance is destroyed.
    static T* Instance() { return static_cast<T*>(slot_.get()); }
    static bool HasInstance() { return static_cast<bool>(slot_); }
    // The registered instance, or when there is none the first T of the loaded scenes, which is
    // registered (its own claim later finds itself in the slot).
    static T* InstanceOrFound(bool includeInactive = true) {
        if (!slot_) slot_ = Ref<SingleInstance>(FindObjectOfType<T>(includeInactive));
        return Instance();
    }

    bool IsInstance() const { return slot_.get() == this; }

    // The slot lets go of a registered instance once it is gone, so that no handle to it outlives it.
    ~SingleInstance() override {
        if (!slot_) slot_.reset();
    }

protected:
    // Registers this one unless the rule leaves it out as a copy (then false). May be called from
    // the constructor only with a rule that destroys nothing.
    bool ClaimInstance(const InstanceRule& rule) {
        if (IsInstance()) return true;
        if (slot_ && !SettleDuplicate(*this, rule)) return false;
        slot_ = this;
        return true;
    }
    // Empties the slot now, when this one holds it, so that a successor created before this one's
    // destruction takes effect registers as the first.
    void ReleaseInstance() {
        if (IsInstance()) slot_.reset();
    }

private:
    static inline Ref<SingleInstance> slot_;
};

}  // namespace engine
