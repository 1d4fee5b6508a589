#pragma once
// Lays out the hoops and keeps the chain the ball must pass in order: one endless hoop after another
// ahead of the camera, or a challenge's whole course at once with the finish line behind it.

#include <deque>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"
#include "games/skyhoop/course/ihoop.h"

namespace skyhoop {

class HoopSpawner : public Singleton<HoopSpawner> {
public:
    static constexpr float SPAWN_DISTANCE = 9;
    static constexpr glm::vec2 kStart{-6, 0};

    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnBackToMenu() override;
    void OnUpdate() override;

    IHoop* GetCurrentHoop() const { return currentHoop.get(); }
    IHoop* GetLatestHoop() const { return latestHoop.get(); }
    int GetHoopsSpawned() const { return hoopsSpawned; }
    const std::deque<HoopRef>& Hoops() const { return hoops; }

    void SpawnStartHoops();
    void SpawnHoop();
    IHoop* SampleHoop();
    glm::vec3 NextPosition(IHoop* lastHoop, IHoop* nextHoop);
    void ChainHoop(IHoop* hoop);
    void SpawnChallengeHoops();

private:
    void MoveTo(const glm::vec3& p);

    std::deque<HoopRef> hoops;
    HoopRef currentHoop;
    HoopRef latestHoop;
    int hoopsSpawned = 0;
    engine::Ref<Challenge> currentChallenge;
};

// The hoop kind a list word names, taken from its pool; none for another word.
IHoop* HoopOfKind(const std::string& type);

}  // namespace skyhoop
