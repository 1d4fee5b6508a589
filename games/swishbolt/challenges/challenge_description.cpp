/*
 * Passes the given words on to two text widgets, skipping a widget whose reference is empty.
 */
#include "games/swishbolt/challenges/challenge_description.h"

#include "engine/ui/text.h"

namespace swishbolt {

void ChallengeDescription::SetText(const std::string& text) {
    if (description) description->SetText(text);
}

void ChallengeDescription::SetTitle(const std::string& text) {
    if (title) title->SetText(text);
}

}  // namespace swishbolt
