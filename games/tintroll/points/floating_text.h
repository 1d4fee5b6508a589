#pragma once
// A floating award: it rises from where it was put and fades out.

#include "engine/core/component.h"

namespace tintroll {

class FloatingText : public engine::Component {
public:
    static constexpr float kRise = 160;
    static constexpr float kSeconds = 0.9f;

    void OnStart() override;
};

}  // namespace tintroll
