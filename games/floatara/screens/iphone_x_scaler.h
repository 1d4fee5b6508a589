#pragma once
// Fits a UI group to screens narrower than 750:1334: the group's children shrink by the ratio of
// the aspects and "TopContainer" moves down 70 units.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace floatara {

class IphoneXScaler : public engine::Component {
public:
    static constexpr float kReferenceAspect = 0.5622189f;  // 750 / 1334
    static constexpr float kTopDrop = 70.0f;

    static inline float scale = 1;

    engine::Ref<engine::Object> top;

    void scaleScreen();

    void OnCreate() override { scaleScreen(); }
};

}  // namespace floatara
