#pragma once
// Plays a replay into Input: each frame, before Input::BeginFrame, the frame loop calls PushFrame
// with the frame's number, and the events of that frame (and any earlier one not yet played) are
// pushed. Positions are turned into pixels with Input's screen size at that moment.
// Click and ad events go to the handlers the UI and ads layers set; without a handler they are
// logged as warnings. Handlers run inside PushFrame.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/replay.h"

namespace engine {

class ReplayPlayer {
public:
    using Handler = std::function<void(const std::string&)>;

    explicit ReplayPlayer(Replay replay);

    void SetClickHandler(Handler handler) { onClick_ = std::move(handler); }
    void SetAdHandler(Handler handler) { onAd_ = std::move(handler); }

    void PushFrame(int frame);
    bool Finished() const { return next_ == replay_.Events().size(); }

private:
    void Play(const ReplayEvent& event);
    void Hand(const Handler& handler, std::string_view kind, const ReplayEvent& event);

    Replay replay_;
    size_t next_ = 0;
    Handler onClick_;
    Handler onAd_;
};

}  // namespace engine
