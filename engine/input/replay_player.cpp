/*
 * Walks once through a replay's sorted events and feeds them to Input or to the click and ad
 * handlers. The index next_ marks the first event not yet played; PushFrame moves it forward and
 * nothing moves it back, so frame numbers are expected to rise.
 */
#include "engine/input/replay_player.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

// Stopping at the first later event is enough because the events are sorted. next_ moves on before
// Play runs, so a handler called for the last event already sees Finished() as true.
void ReplayPlayer::PushFrame(int frame) {
    const std::vector<ReplayEvent>& events = replay_.Events();
    while (next_ < events.size() && events[next_].frame <= frame) Play(events[next_++]);
}

void ReplayPlayer::Play(const ReplayEvent& event) {
    // Fractions become pixels here: 0.5 on a screen 450 wide gives 225.
    float x = event.x * static_cast<float>(Input::ScreenWidth());
    float y = event.y * static_cast<float>(Input::ScreenHeight());
    switch (event.action) {
        case ReplayAction::Down:
            Input::PushTouch(event.finger, TouchAction::Down, x, y);
            break;
        case ReplayAction::Move:
            Input::PushTouch(event.finger, TouchAction::Move, x, y);
            break;
        case ReplayAction::Up:
            Input::PushTouch(event.finger, TouchAction::Up, x, y);
            break;
        case ReplayAction::KeyDown:
            Input::PushKey(event.text, true);
            break;
        case ReplayAction::KeyUp:
            Input::PushKey(event.text, false);
            break;
        case ReplayAction::Click:
            Hand(onClick_, "click", event);
            break;
        case ReplayAction::Ad:
            Hand(onAd_, "ad", event);
            break;
    }
}

void ReplayPlayer::Hand(const Handler& handler, std::string_view kind, const ReplayEvent& event) {
    if (handler) {
        handler(event.text);
        return;
    }
    Log::Warning("replay line " + std::to_string(event.line) + ": no handler for " + std::string(kind) +
                 " '" + event.text + "'; skipped");
}

}  // namespace engine
