/*
 * Empties the static state that outlives single objects: effect and hoop pools, the challenge
 * registry with its loaded flag, the translator and the bus's listener table.
 */
#include "games/skyhoop/bus/neuron.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/challenges/challenge_parser.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/effects/effects.h"
#include "games/skyhoop/pages/translator.h"
#include "games/skyhoop/skyhoop.h"

namespace skyhoop {

void CleanUpStatics() {
    SmokePuff::ClearPool();
    Explosion::ClearPool();
    BigExplosion::ClearPool();
    StaticHoop::ClearPool();
    LateralHoop::ClearPool();
    VerticalHoop::ClearPool();
    WTFHoop::ClearPool();
    Challenge::ClearRegistry();
    // Left set, the flag would report a loaded list while the registry is empty.
    ChallengeParser::ClearLoaded();
    Translator::Clear();
    Neuron::DropListenerTable();
}

}  // namespace skyhoop
