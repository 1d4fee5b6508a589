#pragma once
// Turns raw finger actions into per-frame touches: Began and Ended/Canceled each show in exactly one
// frame, a finger that did not move shows Stationary, and an ended touch leaves the list a frame later.

#include <set>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
public:
    // Drops the touches that ended last frame and starts measuring this frame's movement.
    void BeginFrame();
    // Returns false when the event has to wait for the next frame (a release of a finger that went
    // down this frame, or a new press of one that was released this frame).
    bool Apply(int finger, TouchAction action, glm::vec2 position);
    // Fixes this frame's phases and deltas; call after the frame's events.
    void EndFrame();
    void Clear();

    // Off: a finger that goes down while another is reported is ignored until it lifts. The switch
    // applies to fingers that go down after it changes.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool MultiTouchEnabled() const { return multiTouch_; }

    const std::vector<Touch>& Touches() const { return touches_; }

private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 frameStart{0.0f};
        bool began = false;
        bool ended = false;
        TouchPhase endPhase = TouchPhase::Ended;
    };

    Finger* Find(int finger);
    bool Press(int finger, glm::vec2 position);
    bool Release(Finger& f, TouchAction action, glm::vec2 position);

    std::vector<Finger> fingers_;  // in the order they went down
    std::vector<Touch> touches_;
    std::set<int> ignored_;   // fingers dropped while multi-touch was off
    std::set<int> deferred_;  // fingers whose later events this frame wait for the next one
    bool multiTouch_ = true;
};

}  // namespace engine
