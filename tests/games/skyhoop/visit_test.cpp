// Leaving through the launcher's back action and coming back: the second visit plays like the first.

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "games/skyhoop/bus/neuron.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/challenges/challenge_parser.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/effects/effects.h"
#include "games/skyhoop/state/app.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

int Pooled() {
    return SmokePuff::PoolCount() + Explosion::PoolCount() + BigExplosion::PoolCount() +
           StaticHoop::PoolCount() + LateralHoop::PoolCount() + VerticalHoop::PoolCount() +
           WTFHoop::PoolCount();
}

TEST_F(SkyhoopPlay, BackMMClearsTheVisitAndTheNextVisitPlaysLikeTheFirst) {
    Enter();
    StartEndless();
    ASSERT_EQ(Fly(3), 3);
    Crash();
    RunSeconds(1.2f);
    ASSERT_TRUE(Click("NoThanks"));
    ASSERT_TRUE(Click("BackMM"));
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingBackMM");
    for (const char* name : {"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2"})
        EXPECT_EQ(engine::FindObject(name), nullptr) << name;
    EXPECT_EQ(Pooled(), 0);
    EXPECT_EQ(Challenge::GetCount(), 0);
    EXPECT_FALSE(ChallengeParser::IsLoaded());
    EXPECT_FALSE(Neuron::HasListenerTable());
    EXPECT_EQ(App::i(), nullptr);
    EXPECT_EQ(Stats::i(), nullptr);

    capture_.Clear();
    Enter();
    EXPECT_EQ(Challenge::GetCount(), 30);
    EXPECT_TRUE(ChallengeParser::IsLoaded());
    EXPECT_EQ(ChallengeNumber(1).GetHoopCount(), 4);
    EXPECT_EQ(App::GetState(), App::State::Menu);
    StartEndless();
    EXPECT_EQ(Fly(3), 3);
    EXPECT_EQ(Statistics().GetLastHoopsPassed(), 3);
    EXPECT_EQ(Statistics().GetGamesPlayed(), 2) << "the stored statistics carry over";
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(capture_.Contains("Singleton has to be unique !"));
}

// Among equal priorities the bus keeps the creation order, and the play relies on it where one
// handler reads what another one writes (order_test.cpp shows what each order does).
TEST_F(SkyhoopPlay, TheSceneCreatesItsSubscribersInTheBusOrderThePlayRelieOn) {
    Enter();
    auto positionOf = [](Event event, const char* type) {
        int at = 0;
        for (Neuron* n : *Neuron::ChainOf(event)) {
            if (n->TypeName().ends_with(type)) return at;
            ++at;
        }
        return -1;
    };
    struct Case {
        Event event;
        const char* first;
        const char* then;
    };
    const Case cases[] = {
        // A continue places the ball before the camera follows it.
        {Event::Continue, "::Wingball", "::GameCamera"},
        // A pass resets the ball's speed before the passed hoop's triggers change it.
        {Event::PassHoop, "::Wingball", "::HoopSpawner"},
    };
    for (const Case& c : cases) {
        int first = positionOf(c.event, c.first), then = positionOf(c.event, c.then);
        ASSERT_GE(first, 0) << c.first;
        EXPECT_LT(first, then) << c.first << " before " << c.then;
    }
}

}  // namespace
}  // namespace skyhoop::test
