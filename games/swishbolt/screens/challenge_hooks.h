#pragma once
// What the screens need of the challenge side: the list screen they show and hide, and the counts
// they draw. The challenge code provides both; without it the screens show no progress.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace swishbolt {

// The challenge list screen as the screen controller drives it.
class ChallengeScreen : public engine::Component {
public:
    virtual void InitChallengeUI() = 0;
    virtual void RefreshUI() = 0;
    virtual void ShowPopUpRetry() = 0;
};

// The counts of the challenge list; its manager registers itself as the one source.
class ChallengeProgress {
public:
    virtual ~ChallengeProgress() = default;
    virtual int GetCompleteChallengeCount() const = 0;
    virtual int GetChallengeCount() const = 0;

    // The source stays registered while `owner` lives; null clears it.
    static void SetCurrent(ChallengeProgress* source, const engine::Trackable* owner);
    static ChallengeProgress* Current();
    // Completed over all challenges; 0 when there are none (or no source).
    static float CompletedShare();
};

}  // namespace swishbolt
