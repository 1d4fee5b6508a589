/*
 * Turns challenge records into live child objects and runs one attempt at a time. Creation fills
 * the list in record order; loading a challenge then makes a fresh mode object, marks the
 * challenge as current and passes the mode to the game manager. Ending an attempt settles success
 * or failure first and only then tells the game manager that the game is over.
 */
#include "games/swishbolt/challenges/challenge_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/challenges/challenge_endless.h"
#include "games/swishbolt/modes/mode_names.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/game_mode.h"

namespace swishbolt {

// Clearing fromResource_ keeps OnCreate from replacing the given list with the resource.
ChallengeManager::ChallengeManager(std::vector<ChallengeRecord> templates)
    : challengeTemplateList(std::move(templates)), fromResource_(false) {}

void ChallengeManager::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    ChallengeProgress::SetCurrent(this, this);
    if (fromResource_) challengeTemplateList = ChallengeList::Load(challengeListPath);
    challengeList_.clear();
    for (const ChallengeRecord& record : challengeTemplateList) {
        engine::Object* holder = engine::Object::Create(record.id, &object());
        SwishboltChallenge* challenge = record.kind == ChallengeRecord::Kind::Endless
                                            ? holder->AddComponent<ChallengeEndless>(record)
                                            : holder->AddComponent<SwishboltChallenge>(record);
        challenge->CheckComplete();
        challengeList_.push_back(challenge);
    }
}

void ChallengeManager::OnDestroy() {
    ReleaseInstance();
    // Progress is cleared only if this manager still provides it, so destroying an older manager
    // leaves a newer one's registration alone.
    if (ChallengeProgress::Current() == this) ChallengeProgress::SetCurrent(nullptr, nullptr);
}

void ChallengeManager::LoadChallenge(SwishboltChallenge* c) {
    if (!c) {
        engine::Log::Warning("LoadChallenge called without a challenge");
        return;
    }
    // The template found is kept on the challenge, so later attempts skip the lookup.
    if (!c->gameModeTemplate) c->gameModeTemplate = engine::Templates::Find(ModeTemplatePath(c->modeName));
    GameManager* game = GameManager::Instance();
    // Nothing is instantiated without a game manager, so there is no object to tidy up in that
    // case.
    engine::Object* made = c->gameModeTemplate && game ? engine::Instantiate(*c->gameModeTemplate) : nullptr;
    GameMode* mode = made ? made->GetComponent<GameMode>() : nullptr;
    if (!mode) {
        engine::Log::Error("Challenge " + c->challengeId + " cannot start: no game manager or no mode '" +
                           c->modeName + "'");
        // An object made from a template without a GameMode is destroyed again, not left in the
        // scene.
        if (made) engine::Destroy(made);
        return;
    }
    // Set only once a mode exists: a failed start leaves the previous current challenge as it was.
    currentChallenge_ = c;
    c->OnChallengeStart();
    game->SelectMode(mode);
}

void ChallengeManager::ChallengeOver() {
    SwishboltChallenge* current = CurrentChallenge();
    if (!current) {
        engine::Log::Warning("ChallengeOver called with no challenge under way");
        return;
    }
    if (current->IsValid())
        current->OnChallengeSucceed();
    else
        current->OnChallengeFail();
    if (GameManager* game = GameManager::Instance()) game->GameOver();
}

int ChallengeManager::GetCompleteChallengeCount() const {
    // A reference that has become empty is not counted as complete, though it still counts in the
    // total.
    return static_cast<int>(std::count_if(challengeList_.begin(), challengeList_.end(),
                                          [](const auto& c) { return c && c->isComplete; }));
}

int ChallengeManager::GetChallengeCount() const {
    return static_cast<int>(challengeList_.size());
}

}  // namespace swishbolt
