#pragma once
// The challenge list text resource. Each challenge is a section headed by its id in brackets,
// followed by "key = value" lines; '#' starts a comment line. Keys:
//   mode         one of kChallengeModeNames (required)
//   title        (required)
//   description  may hold {X} and {T}; absent means no description
//   objective    points to reach, at least 1 (required unless the kind is endless)
//   time         seconds, below 0 for no timer (default -1)
//   difficulty   Easy, Medium or Hard (default Easy)
//   flags        comma-separated: normal-timer, reset-on-continue
//   ball         skin id of a special ball
//   kind         challenge (default) or endless
//   score-key    preference key of an endless challenge's best score
// A challenge that cannot be played as written (bad number, missing key, unknown mode, an id taken
// already or one of the form "Challenge ..." that another game stores under) is logged and left out;
// an unknown key, flag or difficulty is logged and ignored. The order of the text is the list's order.

#include <string_view>
#include <vector>

#include "games/swishbolt/challenges/challenge_record.h"

namespace swishbolt {

class ChallengeList {
public:
    static constexpr std::string_view kResourcePath = "swishbolt/challenges";
    // Ids of this form belong to another game's keys in the shared store.
    static constexpr std::string_view kReservedIdPrefix = "Challenge ";

    static std::vector<ChallengeRecord> Parse(std::string_view text, std::string_view source);
    // An absent resource is logged and reads as an empty list.
    static std::vector<ChallengeRecord> Load(std::string_view path = kResourcePath);
};

}  // namespace swishbolt
