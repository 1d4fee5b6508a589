/*
 * Keeps the score of one attempt and reports to the challenge manager when it reaches the
 * objective. OnChallengeStart zeroes the score, SetPoints and AddPoints change it and check it
 * through EndIfValid, and OnChallengeSucceed records the completion in memory and in the
 * preferences. CheckComplete reads that record back.
 */
#include "games/swishbolt/challenges/swishbolt_challenge.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/modes/mode_names.h"
#include "games/swishbolt/util/prefs_x.h"

namespace swishbolt {
namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// std::to_chars writes the shortest text that reads back as the same float, where std::to_string
// would give "2.500000". A failed conversion yields an empty string.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The mode template is looked up here once. isComplete stays false until CheckComplete or a
// success sets it.
SwishboltChallenge::SwishboltChallenge(const ChallengeRecord& record)
    : challengeId(record.id),
      time(record.time),
      objective(record.objective),
      title(record.title),
      description(record.description),
      difficulty(record.difficulty),
      useNormalGameTimer(record.useNormalGameTimer),
      resetOnContinue(record.resetOnContinue),
      modeName(record.mode),
      gameModeTemplate(engine::Templates::Find(ModeTemplatePath(record.mode))),
      specialBallId(record.specialBall) {}

void SwishboltChallenge::SetPoints(int points) {
    score = points;
    EndIfValid();
}

void SwishboltChallenge::AddPoints(int points) {
    score += points;
    if (points >= 0) EndIfValid();
}

// Reaching the objective exactly is enough: 10 points meet an objective of 10.
void SwishboltChallenge::EndIfValid() {
    if (!IsValid()) return;
    if (ChallengeManager* manager = ChallengeManager::Instance())
        manager->ChallengeOver();
    else
        engine::Log::Warning("Challenge " + challengeId + " reached its objective with no challenge manager");
}

bool SwishboltChallenge::IsValid() const {
    return score >= objective;
}

void SwishboltChallenge::OnChallengeStart() {
    // Written directly, because SetPoints(0) would at once end an attempt whose objective is 0.
    score = 0;
}

void SwishboltChallenge::OnChallengeSucceed() {
    isComplete = true;
    PrefsX::SetBool(challengeId, true);
}

void SwishboltChallenge::OnChallengeFail() {}

std::string SwishboltChallenge::GetTitle() const {
    return title;
}

std::optional<std::string> SwishboltChallenge::GetDescription() const {
    if (!description) return std::nullopt;
    std::string text = *description;
    // The objective is wrapped in a rich-text colour tag: 5 on Easy appears as a 5 coloured
    // #2AFFFFFF.
    std::string objectiveText = "<color=#" + std::string(DifficultyColorHex(difficulty)) + ">" +
                                std::to_string(objective) + "</color>";
    ReplaceAll(text, "{X}", objectiveText);
    if (time > -1) ReplaceAll(text, "{T}", FloatText(time));
    return text;
}

void SwishboltChallenge::CheckComplete() {
    isComplete = engine::Prefs::HasKey(challengeId);
}

}  // namespace swishbolt
