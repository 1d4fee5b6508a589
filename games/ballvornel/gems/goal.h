#pragma once
// The trigger volume over a shape's goal hole: notes the ball once and keeps the note.

#include "engine/core/component.h"

namespace ballvornel {

inline constexpr const char* kPlayerTag = "Player";

class Goal : public engine::Component {
public:
    bool IsPlayerDetected() const { return isPlayerDetected_; }
    void Reset() { isPlayerDetected_ = false; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool isPlayerDetected_ = false;
};

}  // namespace ballvornel
