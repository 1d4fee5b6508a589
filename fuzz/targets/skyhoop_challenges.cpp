// Skyhoop's XML challenge list, read into the thirty challenges of the grid: what it sets stays within
// what a course can be flown with.
// Seeds: assets/skyhoop/challenges.xml
// Smoke mutations: 30000

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/runtime.h"
#include "fuzz/support/fuzz_support.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/challenges/challenge_parser.h"
#include "games/skyhoop/skyhoop.h"

namespace {

constexpr int kChallenges = 30;

bool Within(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

void CheckPhysics(const skyhoop::Challenge& c) {
    FUZZ_CHECK(Within(c.defaultTimeScale, 0.25f, 4));
    FUZZ_CHECK(Within(c.defaultScrollSpeed, 0.5f, 50));
    FUZZ_CHECK(Within(c.defaultGravity, -500, 500));
    FUZZ_CHECK(Within(c.defaultFlapForce, -500, 500));
    FUZZ_CHECK(std::isfinite(c.finishDistance));
    FUZZ_CHECK(c.GetHoopCount() <= skyhoop::ChallengeParser::kMaxHoops);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace skyhoop;
    engine::Runtime& world = fuzz::EmptyWorld();
    // A fresh grid each time: the reader adds hoops to what a challenge already holds.
    std::vector<engine::Object*> buttons;
    for (int k = 1; k <= kChallenges; ++k) {
        buttons.push_back(engine::Object::Create(std::to_string(k)));
        buttons.back()->AddComponent<Challenge>();
    }
    ChallengeParser::LoadFromText(std::string(fuzz::AsText(data, size)));
    for (Challenge* challenge : Challenge::Enumerate()) CheckPhysics(*challenge);
    for (engine::Object* button : buttons) engine::DestroyImmediate(button);
    // What the back action empties, and a frame that frees what was destroyed, so that nothing grows
    // from run to run.
    CleanUpStatics();
    world.Step(0);
    return 0;
}
