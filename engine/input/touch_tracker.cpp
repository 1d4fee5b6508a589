/*
 * Keeps a record for each reported finger and builds the frame's touch list from these records.
 * The calls of a frame go BeginFrame, then Apply for each event, then EndFrame, which rebuilds the
 * list that Touches() returns. An event that would give a finger a second phase change in one
 * frame is refused, and the caller must offer it again after the next BeginFrame.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

void TouchTracker::BeginFrame() {
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& f : fingers_) {
        f.frameStart = f.position;
        f.began = false;
    }
    deferred_.clear();
}

TouchTracker::Finger* TouchTracker::Find(int finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

bool TouchTracker::Apply(int finger, TouchAction action, glm::vec2 position) {
    // Once one event of a finger waits, its later ones wait too, or they would overtake it: after
    // a Down and a refused Up, a second Down must not be applied first.
    if (deferred_.contains(finger)) return false;
    bool applied = true;
    // An ignored finger is swallowed up to and including its lift, even if multi-touch is switched
    // on meanwhile.
    if (ignored_.contains(finger)) {
        if (action == TouchAction::Up || action == TouchAction::Cancel) ignored_.erase(finger);
    } else if (action == TouchAction::Down) {
        applied = Press(finger, position);
    } else if (Finger* f = Find(finger)) {
        if (f->ended) {
            applied = false;
        } else if (action == TouchAction::Move) {
            f->position = position;
        } else {
            applied = Release(*f, action, position);
        }
    } else {
        Log::Warning("touch event for finger " + std::to_string(finger) + " that is not down; ignored");
    }
    if (!applied) deferred_.insert(finger);
    return applied;
}

bool TouchTracker::Press(int finger, glm::vec2 position) {
    if (Finger* f = Find(finger)) {
        if (f->ended) return false;
        Log::Warning("touch down for finger " + std::to_string(finger) +
                     " that is already down; taken as a move");
        f->position = position;
        return true;
    }
    if (!multiTouch_ && !fingers_.empty()) {
        // The reported finger lifts this frame: the new one may show from the next frame on.
        if (std::all_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.ended; }))
            return false;
        ignored_.insert(finger);
        return true;
    }
    // position and frameStart begin equal. The last value is a filler that Release overwrites
    // before EndFrame reads it.
    fingers_.push_back({finger, position, position, true, false, TouchPhase::Ended});
    return true;
}

bool TouchTracker::Release(Finger& f, TouchAction action, glm::vec2 position) {
    if (f.began) return false;  // Began must be seen for a frame before the touch ends
    f.position = position;
    f.ended = true;
    f.endPhase = action == TouchAction::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    return true;
}

void TouchTracker::EndFrame() {
    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Moves in the down frame shift the position but not the delta: down at x 100 and moved to
        // 110 shows Began at 110 with delta 0, and a move to 125 in the next frame gives 15.
        t.deltaPosition = f.began ? glm::vec2(0.0f) : f.position - f.frameStart;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else if (f.ended) {
            t.phase = f.endPhase;
        } else {
            t.phase = f.position != f.frameStart ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }
}

void TouchTracker::Clear() {
    fingers_.clear();
    touches_.clear();
    ignored_.clear();
    deferred_.clear();
}

}  // namespace engine
