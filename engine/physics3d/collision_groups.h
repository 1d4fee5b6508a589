#pragma once
// Broadphase groups of the 3D world's collision objects and which of them meet.

namespace engine::collision_groups {

inline constexpr int kDynamic = 1;         // a dynamic body's solids
inline constexpr int kStatic = 2;          // solids without a body
inline constexpr int kKinematic = 4;       // a kinematic body's solids
inline constexpr int kTriggerOnBody = 8;   // triggers that belong to a body
inline constexpr int kTriggerStatic = 16;  // triggers without a body
inline constexpr int kEverything = 31;

// Static and kinematic solids only meet what can move against them; triggers without a body need a body.
inline constexpr int GroupOf(bool kinematic) {
    return kinematic ? kKinematic : kDynamic;
}
inline constexpr int MaskOf(bool kinematic) {
    return kinematic ? kDynamic | kTriggerOnBody | kTriggerStatic : kEverything;
}
inline constexpr int LoneGroup(bool trigger, bool onBody) {
    return trigger ? (onBody ? kTriggerOnBody : kTriggerStatic) : kStatic;
}
inline constexpr int LoneMask(int group) {
    switch (group) {
        case kStatic:
            return kDynamic | kTriggerOnBody;
        case kTriggerStatic:
            return kDynamic | kKinematic | kTriggerOnBody;
        default:
            return kEverything;
    }
}

}  // namespace engine::collision_groups
