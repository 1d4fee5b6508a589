/*
 * Lays out the course with its own position as a pen that moves from hoop to hoop. An endless game
 * starts with one live hoop and adds more from OnUpdate while the pen is short of the camera's
 * upper bound; a challenge is built whole at the start, finish line included. ChainHoop links the
 * hoops in order, and the passes walk currentHoop along those links.
 */
#include "games/skyhoop/course/hoop_spawner.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/state/parameters.h"
#include "games/skyhoop/view/game_camera.h"

namespace skyhoop {

IHoop* HoopOfKind(const std::string& type) {
    if (type == "static") return StaticHoop::Get();
    if (type == "vertical") return VerticalHoop::Get();
    if (type == "lateral") return LateralHoop::Get();
    if (type == "wtf") return WTFHoop::Get();
    return nullptr;
}

void HoopSpawner::MoveTo(const glm::vec3& p) {
    transform().SetPosition(p);
}

void HoopSpawner::OnNewGame(Challenge* challenge) {
    hoopsSpawned = 0;
    currentChallenge = challenge;
    MoveTo({kStart.x, kStart.y, transform().Position().z});
    // The last game's hoops go back before new ones are taken, and the pen is already at the
    // start, since SpawnStartHoops measures from it.
    while (!hoops.empty()) {
        HoopRef hoop = hoops.front();
        hoops.pop_front();
        if (hoop) hoop->Disable();
    }
    latestHoop = nullptr;
    currentHoop = nullptr;
    SpawnStartHoops();
}

void HoopSpawner::SpawnStartHoops() {
    if (currentChallenge) {
        SpawnChallengeHoops();
        return;
    }
    SpawnHoop();
    currentHoop = latestHoop;
    if (currentHoop) currentHoop->Activate();
}

void HoopSpawner::OnUpdate() {
    if (currentChallenge) return;
    GameCamera* camera = GameCamera::i();
    if (camera && transform().Position().x < camera->GetUpperBound()) SpawnHoop();
}

// Two draws decide the kind. With a moving probability of 0.4 and a lateral one of 0.5, static
// comes up 0.6 of the time, and lateral and vertical 0.2 each.
IHoop* HoopSpawner::SampleHoop() {
    if (engine::Random::Value() >= Parameters::SampleParameter(Parameters::kMovingHoopProbability))
        return StaticHoop::Get();
    if (engine::Random::Value() < Parameters::SampleParameter(Parameters::kLateralHoopProbability))
        return LateralHoop::Get();
    return VerticalHoop::Get();
}

glm::vec3 HoopSpawner::NextPosition(IHoop* lastHoop, IHoop* nextHoop) {
    glm::vec3 pen = transform().Position();
    float y = Parameters::SampleParameter(Parameters::kHoopHeight) * nextHoop->GetMaxHeight() *
              engine::Random::Value();
    if (engine::Random::Value() < 0.5f) y = -y;
    // Limits the climb from the last hoop but not the drop. If that was a static one at -3 and a
    // lateral comes next, a drawn height of 5.2 is cut to -3 + 6 = 3. The first hoop has no such
    // cap.
    if (lastHoop) y = std::min(y, lastHoop->GetNextMaxHeight(nextHoop));
    return {pen.x + SPAWN_DISTANCE, y, pen.z};
}

void HoopSpawner::SpawnHoop() {
    IHoop* hoop = SampleHoop();
    glm::vec3 at = NextPosition(latestHoop.get(), hoop);
    // The pen moves along with the hoop, so the next distance counts from here.
    MoveTo(at);
    hoop->SetPosition(at);
    ChainHoop(hoop);
}

void HoopSpawner::ChainHoop(IHoop* hoop) {
    ++hoopsSpawned;
    // Pass activates its successor through this link; a hoop left out of the chain would never go
    // live.
    if (IHoop* latest = latestHoop.get()) latest->SetNext(hoop);
    latestHoop = hoop;
    hoops.push_back(hoop);
}

void HoopSpawner::SpawnChallengeHoops() {
    Challenge* challenge = currentChallenge.get();
    for (const AbstractHoop& a : challenge->hoops()) {
        glm::vec3 pen = transform().Position();
        // Distance counts from the previous entry, height from zero. The pen moves before the type
        // is looked up, so an unknown type leaves a gap: with three entries 10 apart and the
        // second unknown, hoops stand at 10 and 30 from the start.
        MoveTo({pen.x + a.distance, a.height, pen.z});
        IHoop* hoop = HoopOfKind(a.type);
        if (!hoop) continue;
        hoop->SetFromAbstract(a);
        hoop->SetPosition(transform().Position());
        ChainHoop(hoop);
        // Only the first hoop built goes live here; the others wait for the pass before them.
        if (!currentHoop) {
            currentHoop = hoop;
            hoop->Activate();
        }
    }
    glm::vec3 pen = transform().Position();
    // The finish distance counts from the last entry's place, and the line sits at height 0
    // whatever that hoop's height.
    MoveTo({pen.x + challenge->finishDistance, 0, pen.z});
    if (FinishLine* line = FinishLine::i()) {
        float z = line->transform().Position().z;
        line->transform().SetPosition({transform().Position().x, 0, z});
    }
}

void HoopSpawner::OnPassHoop(int swish) {
    IHoop* hoop = currentHoop.get();
    if (!hoop) return;
    hoop->Pass(swish);
    // Pass has already activated the next hoop, so only the pointer moves here. After a
    // challenge's last hoop it becomes null, and further passes are ignored.
    currentHoop = hoop->GetNext();
}

// The hoop the run ended on would stay live behind the menu; the others went back as they were passed.
void HoopSpawner::OnBackToMenu() {
    IHoop* missed = currentHoop.get();
    if (!missed) return;
    missed->Disable();
    currentHoop = nullptr;
}

}  // namespace skyhoop
