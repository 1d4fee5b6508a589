#pragma once
// A challenge that keeps a best score instead of an objective: the objective follows the best, so
// the attempt never succeeds by itself and the challenge is never marked complete.

#include <string>

#include "games/swishbolt/challenges/swishbolt_challenge.h"

namespace swishbolt {

class ChallengeEndless : public SwishboltChallenge {
public:
    ChallengeEndless() = default;
    explicit ChallengeEndless(const ChallengeRecord& record)
        : SwishboltChallenge(record), scorePrefKey(record.scorePrefKey) {}

    std::string scorePrefKey = "ChallengeEndless";

    // The objective starts as the stored best.
    void OnCreate() override;
    void AddPoints(int points) override;
    bool IsValid() const override;
};

}  // namespace swishbolt
