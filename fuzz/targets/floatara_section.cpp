// Floatara's section files: whatever a line holds, the section keeps only numbers it can be played
// with.
// Seeds: assets/floatara/sections/*.txt
// Smoke mutations: 200000

#include <cmath>

#include "fuzz/support/fuzz_support.h"
#include "games/floatara/rules/section_template.h"

namespace {

// The limit is inclusive on both sides: -1000 and 1000 pass, 1000.5 and NaN do not.
bool Playable(float value) {
    return std::isfinite(value) && std::fabs(value) <= 1000;
}

bool Playable(glm::vec2 value) {
    return Playable(value.x) && Playable(value.y);
}

void CheckObstacle(const floatara::ObstacleSpec& o) {
    FUZZ_CHECK(Playable(o.position) && Playable(o.velocity) && Playable(o.additionalVelocity));
    // NaN fails these comparisons and infinity fails the upper bound, so Playable is not needed
    // here.
    FUZZ_CHECK(o.size.x > 0 && o.size.y > 0 && o.size.x <= 20 && o.size.y <= 20);
    FUZZ_CHECK(Playable(o.turn) && Playable(o.angularVelocity) && Playable(o.additionalAngular));
    FUZZ_CHECK(Playable(o.gravityScale) && Playable(o.gravityHeight) && Playable(o.velocityHeight));
    // Playable alone would let zero and negative masses through.
    FUZZ_CHECK(o.mass > 0 && Playable(o.mass) && o.bodyMass > 0 && Playable(o.bodyMass));
    FUZZ_CHECK(!o.pivot || Playable(*o.pivot));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace floatara;
    fuzz::QuietEngine();
    // The result is a section, not an optional, so the checks below run for every input, the empty
    // one included.
    const SectionTemplate section = ParseSection("fuzz", std::string(fuzz::AsText(data, size)));
    FUZZ_CHECK(section.height > 0 && Playable(section.height));
    for (const ObstacleSpec& o : section.obstacles) CheckObstacle(o);
    for (const RepeaterSpec& r : section.repeaters) {
        // A repeater's obstacle must meet the same bounds as one listed directly in the section.
        CheckObstacle(r.obstacle);
        FUZZ_CHECK(Playable(r.position) && Playable(r.delay) && Playable(r.buildVelocity));
        // The lower bound also rules out zero and negative times, while a count of 0 is accepted
        // below.
        FUZZ_CHECK(r.time >= 0.1f && Playable(r.time));
        FUZZ_CHECK(r.count >= 0 && r.count <= 100);
    }
    for (glm::vec2 rain : section.rains) FUZZ_CHECK(Playable(rain));
    return 0;
}
