#pragma once
// One entry of the challenge list as authored: what a challenge object is made from.

#include <optional>
#include <string>

#include "games/swishbolt/challenges/difficulty.h"

namespace swishbolt {

struct ChallengeRecord {
    enum class Kind { Objective, Endless };

    Kind kind = Kind::Objective;
    // Also the preference key of the completion.
    std::string id;
    std::string title;
    // May hold "{X}" (the objective) and "{T}" (the time).
    std::optional<std::string> description;
    // One of kChallengeModeNames.
    std::string mode;
    int objective = 0;
    // Seconds; below 0 means no timer.
    float time = -1;
    Difficulty difficulty = Difficulty::Easy;
    // The endless mode's refilled 10 s timer instead of `time`.
    bool useNormalGameTimer = false;
    // A continue takes the attempt's points back to 0.
    bool resetOnContinue = false;
    // Skin id of a ball played instead of the selected skin; empty for none.
    std::string specialBall;
    // Endless challenges keep their best score under this key.
    std::string scorePrefKey = "ChallengeEndless";
};

}  // namespace swishbolt
