// Swishbolt's challenge list: what it keeps can be played as written, and the descriptions it makes
// read as markup on the list screen.
// Seeds: assets/swishbolt/challenges.txt
// Smoke mutations: 30000

#include <set>

#include "engine/ui/rich_text.h"
#include "fuzz/support/fuzz_support.h"
#include "games/swishbolt/challenges/challenge_list.h"
#include "games/swishbolt/challenges/swishbolt_challenge.h"
#include "games/swishbolt/modes/mode_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace swishbolt;
    fuzz::QuietEngine();
    std::set<std::string> ids;
    for (const ChallengeRecord& record : ChallengeList::Parse(fuzz::AsText(data, size), "fuzz")) {
        FUZZ_CHECK(!record.id.empty() && ids.insert(record.id).second);
        FUZZ_CHECK(!record.id.starts_with(ChallengeList::kReservedIdPrefix));
        FUZZ_CHECK(IsChallengeModeName(record.mode));
        FUZZ_CHECK(record.kind == ChallengeRecord::Kind::Endless || record.objective >= 1);
        FUZZ_CHECK(!record.scorePrefKey.empty());
        SwishboltChallenge challenge(record);
        if (auto description = challenge.GetDescription()) engine::ui::ParseRichText(*description, {});
        engine::ui::ParseRichText(challenge.GetTitle(), {});
    }
    return 0;
}
