#pragma once
// Makes one challenge object per entry of the challenge list when the scene starts, remembers which
// were completed, starts a challenge by handing a fresh mode to the game manager, and ends it.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "games/swishbolt/challenges/challenge_list.h"
#include "games/swishbolt/challenges/challenge_record.h"
#include "games/swishbolt/challenges/swishbolt_challenge.h"
#include "games/swishbolt/screens/challenge_hooks.h"

namespace swishbolt {

class ChallengeManager : public engine::SingleInstance<ChallengeManager>, public ChallengeProgress {
public:
    // The list is read from challengeListPath when the manager is created.
    ChallengeManager() = default;
    // A list given by the scene instead of the resource.
    explicit ChallengeManager(std::vector<ChallengeRecord> templates);

    std::string challengeListPath{ChallengeList::kResourcePath};
    // The entries challenge objects are made from, in the order they are listed and numbered.
    std::vector<ChallengeRecord> challengeTemplateList;

    const std::vector<engine::Ref<SwishboltChallenge>>& Challenges() const { return challengeList_; }
    SwishboltChallenge* CurrentChallenge() const { return currentChallenge_.get(); }

    // Registers the instance and the screens' progress source, and makes the challenge objects.
    void OnCreate() override;
    void OnDestroy() override;

    // Starts an attempt at c with a new object of its mode, handed to the game manager. A mode
    // whose template is missing is logged and nothing starts.
    void LoadChallenge(SwishboltChallenge* c);
    // Ends the current attempt: a success is stored, then the mode ends its run and shows the result.
    void ChallengeOver();

    int GetCompleteChallengeCount() const override;
    int GetChallengeCount() const override;

private:
    bool fromResource_ = true;
    std::vector<engine::Ref<SwishboltChallenge>> challengeList_;
    engine::Ref<SwishboltChallenge> currentChallenge_;
};

}  // namespace swishbolt
