#pragma once
// One challenge: a points objective played with a given mode, under a time rule, perhaps with a
// special ball. It counts the points of the current attempt and ends the attempt through the
// challenge manager the moment the objective is reached; a success is stored under its id.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "games/swishbolt/challenges/challenge_record.h"
#include "games/swishbolt/challenges/difficulty.h"

namespace engine {
class Template;
}

namespace swishbolt {

class SwishboltChallenge : public engine::Component {
public:
    using Difficulty = swishbolt::Difficulty;

    SwishboltChallenge() = default;
    explicit SwishboltChallenge(const ChallengeRecord& record);

    // Also the preference key of the completion.
    std::string challengeId;
    // Seconds; below 0 means no timer.
    float time = -1;
    int objective = 0;
    std::string title;
    std::optional<std::string> description;
    Difficulty difficulty = Difficulty::Easy;
    bool useNormalGameTimer = false;
    bool resetOnContinue = false;
    // The mode that plays this challenge, by its name in the list, and its template once found.
    std::string modeName;
    const engine::Template* gameModeTemplate = nullptr;
    // Skin id of the ball played instead of the selected skin; empty for none.
    std::string specialBallId;
    bool isComplete = false;
    // Points of the current attempt.
    int score = 0;

    virtual void SetPoints(int points);
    // A negative amount (the reset on a continue) never ends the attempt.
    virtual void AddPoints(int points);
    virtual bool IsValid() const;
    virtual void OnChallengeStart();
    virtual void OnChallengeSucceed();
    virtual void OnChallengeFail();
    virtual std::string GetTitle() const;
    // The description with {X} replaced by the objective in the difficulty's colour and, when there
    // is a timer, {T} by the time; none when the challenge has no description.
    virtual std::optional<std::string> GetDescription() const;

    // Completed when the store has the id, whatever value it holds.
    void CheckComplete();

protected:
    // Ends the attempt when the objective is met.
    void EndIfValid();
};

// The default decimal text of a float: "30", "2.5", "0.1".
std::string FloatText(float value);

}  // namespace swishbolt
