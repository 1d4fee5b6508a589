/*
 * Tests a name by exact, case-sensitive match against the list; the path is built without that
 * test.
 */
#include "games/swishbolt/modes/mode_names.h"

#include <algorithm>

namespace swishbolt {

bool IsChallengeModeName(std::string_view name) {
    return std::find(kChallengeModeNames.begin(), kChallengeModeNames.end(), name) !=
           kChallengeModeNames.end();
}

std::string ModeTemplatePath(std::string_view name) {
    return "swishbolt/modes/" + std::string(name);
}

}  // namespace swishbolt
