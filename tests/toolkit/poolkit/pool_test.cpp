/*
 * Tests a pool that hands out copies of a model and takes them back for reuse. Activating the pool
 * object runs its creation hook, which makes the copies and puts each away through the normal
 * return path. Taking pops the most recently returned copy, or makes one more when none wait.
 * Releasing a copy goes through the instance, which raises its event and then returns to its pool,
 * or destroys itself if that pool is gone. Two flags on the instance, destroyed and may be
 * destroyed, decide which requests count.
 */
#include "toolkit/poolkit/pool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "support/core_fixture.h"
#include "toolkit/poolkit/pool_instance.h"

namespace PoolKit {
namespace {

// Counts how often the pool has put this instance away, which tells a real return from a repeated
// request.
class Ball : public PoolInstance {
public:
    int returns = 0;
    void OnDestroyedByPool() override { ++returns; }
};

// A pool subclass that does its own set-up first, as the game's factories do.
class BallFactory : public Pool<Ball> {
public:
    bool setUpFirst = false;
    void OnCreate() override {
        // Read before the base hook runs, when no copies can be waiting yet; calling the base
        // first would make this false for a pool of size 2.
        setUpFirst = WaitingCount() == 0;
        Pool<Ball>::OnCreate();
    }
};

class PoolTest : public engine::test::CoreTest {
protected:
    PoolTest() {
        ballTemplate_ = &engine::Templates::Register("Balls/Ball", [] {
            engine::Object* o = engine::Object::Create("Ball");
            o->AddComponent<Ball>();
            return o;
        });
    }

    // A pool whose model sits under it at local (1, 2, 0); created with `size` copies.
    template <class P = Pool<Ball>>
    P* MakePool(int size) {
        engine::Object* o = engine::Object::Create("Pool");
        o->transform().SetPosition({10, 0, 0});
        o->SetActive(false);  // its creation hook waits for the fields
        auto* pool = o->AddComponent<P>();
        // The model must be instantiated from a template, since the pool refuses to copy one
        // assembled by hand.
        engine::Object* model = engine::Instantiate(*ballTemplate_, o);
        model->SetName("BallModel");
        model->transform().SetLocalPosition({1, 2, 0});
        pool->model = model->GetComponent<Ball>();
        pool->size = size;
        // Activation comes last because it runs the creation hook, which needs both the model and
        // the size.
        o->SetActive(true);
        return pool;
    }
    static std::vector<Ball*> Copies(const Pool<Ball>& pool) {
        std::vector<Ball*> copies;
        // The search includes inactive objects, as waiting copies are inactive, and leaves out the
        // model, which is a child of the pool too.
        for (Ball* b : pool.object().GetComponentsInChildren<Ball>(true))
            if (b != pool.model.get()) copies.push_back(b);
        return copies;
    }

    const engine::Template* ballTemplate_;
};

TEST_F(PoolTest, CreationMakesTheCopiesAndPutsThemAway) {
    Pool<Ball>* pool = MakePool(3);
    Ball* model = pool->model.get();
    EXPECT_FALSE(model->object().ActiveSelf());
    EXPECT_FALSE(model->CanDestroy());
    EXPECT_TRUE(model->PoolInstanceIsDestroyed());
    const std::vector<Ball*> copies = Copies(*pool);
    ASSERT_EQ(copies.size(), 3u);
    for (Ball* copy : copies) {
        EXPECT_FALSE(copy->object().ActiveSelf());
        EXPECT_TRUE(copy->PoolInstanceIsDestroyed());
        // Each new copy is put away once at creation, so the count starts at 1 here, unlike a copy
        // made on demand.
        EXPECT_EQ(copy->returns, 1);
        EXPECT_EQ(copy->OwnerPool(), pool);
        EXPECT_EQ(copy->object().Name(), "BallModel");
        // Putting a copy away moves it to the pool's origin, so the model's (1, 2, 0) is not kept.
        EXPECT_EQ(copy->transform().LocalPosition(), glm::vec3(0));
    }
    EXPECT_EQ(pool->WaitingCount(), 3);
    EXPECT_EQ(pool->size, 3);
}

TEST_F(PoolTest, TakesTheLastReturnedFirstAndGrowsByOneWhenEmpty) {
    Pool<Ball>* pool = MakePool(2);
    const std::vector<Ball*> made = Copies(*pool);  // in the order made
    Ball* first = pool->CreatePoolInstance();
    EXPECT_EQ(first, made[1]) << "the last one made is on top";
    EXPECT_TRUE(first->object().ActiveSelf());
    EXPECT_FALSE(first->PoolInstanceIsDestroyed());
    Ball* second = pool->CreatePoolInstance();
    EXPECT_EQ(second, made[0]);

    // Clearing the log first ties the growth message to the next call.
    capture_.Clear();
    Ball* grown = pool->CreatePoolInstance();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(pool->size, 3);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Info, "grew to 3"));
    EXPECT_EQ(grown->transform().LocalPosition(), glm::vec3(1, 2, 0)) << "a new copy keeps the model's placement";
    EXPECT_EQ(grown->transform().Parent(), &pool->transform());

    // Moved out from under the pool, so that its return must both bring it back under the pool and
    // reset its position.
    second->transform().SetParent(nullptr);
    second->transform().SetPosition({-5, 5, 5});
    first->DestroyPoolInstance();
    second->DestroyPoolInstance();
    EXPECT_EQ(second->transform().Parent(), &pool->transform());
    EXPECT_EQ(second->transform().LocalPosition(), glm::vec3(0));
    // First went back before second, so second is on top and comes out before it.
    EXPECT_EQ(pool->CreatePoolInstance(), second);
    EXPECT_EQ(pool->CreatePoolInstance(), first);
    EXPECT_EQ(pool->WaitingCount(), 0);
}

TEST_F(PoolTest, AnEmptyPoolMakesItsFirstCopyOnDemand) {
    Pool<Ball>* pool = MakePool(0);
    EXPECT_TRUE(Copies(*pool).empty());
    Ball* ball = pool->CreatePoolInstance();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(pool->size, 1);
    // A copy made on demand is handed out directly, without having been put away.
    EXPECT_EQ(ball->returns, 0);
}

TEST_F(PoolTest, ACopyReturnedTwiceWaitsOnce) {
    Pool<Ball>* pool = MakePool(0);
    Ball* ball = pool->CreatePoolInstance();
    int raised = 0;
    ball->onDestroyPoolInstance.AddListener([&] { ++raised; });
    ball->DestroyPoolInstance();
    ball->DestroyPoolInstance();
    pool->DestroyPoolInstance(*ball);
    // The two requests through the ball raise the event; the direct call on the pool does not.
    // Only the first request puts the ball away.
    EXPECT_EQ(raised, 2) << "raised on each release request while it may be destroyed";
    EXPECT_EQ(ball->returns, 1);
    EXPECT_EQ(pool->WaitingCount(), 1);

    // Even when its flag was cleared behind the pool's back, a waiting copy is never listed twice.
    capture_.Clear();
    ball->SetPoolInstanceIsDestroyed(false);
    ball->DestroyPoolInstance();
    EXPECT_EQ(pool->WaitingCount(), 1);
    // The flag is cleared again so that the waiting ball looks active when popped. The pool logs
    // that as an error but still hands it out.
    ball->SetPoolInstanceIsDestroyed(false);
    EXPECT_EQ(pool->CreatePoolInstance(), ball);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "Pop an active object : BallModel ("));
    Ball* other = pool->CreatePoolInstance();
    // Had the ball been listed twice, this second take would return it again.
    EXPECT_NE(other, ball);
}

TEST_F(PoolTest, TheModelAndCopiesThatMayNotBeDestroyedStay) {
    Pool<Ball>* pool = MakePool(1);
    Ball* model = pool->model.get();
    int raised = 0;
    model->onDestroyPoolInstance.AddListener([&] { ++raised; });
    model->DestroyPoolInstance();
    // The pool marks its model as not to be destroyed, so the request stops before the event.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(pool->WaitingCount(), 1);

    Ball* kept = pool->CreatePoolInstance();
    kept->SetCanDestroy(false);
    // Both routes are tried, through the instance and through the pool, and each must respect the
    // flag.
    kept->DestroyPoolInstance();
    pool->DestroyPoolInstance(*kept);
    // A frame is run so that a delayed destruction would have taken effect before the ball is
    // checked.
    rt_.Step(0.02f);
    ASSERT_TRUE(kept->IsAlive());
    EXPECT_TRUE(kept->object().ActiveSelf());
    EXPECT_EQ(pool->WaitingCount(), 0);
}

TEST_F(PoolTest, ACopyWhosePoolIsGoneIsDestroyedInstead) {
    Pool<Ball>* pool = MakePool(0);
    Ball* ball = pool->CreatePoolInstance();
    // Detached first, so the ball does not depend on the pool's object. Only the pool component is
    // destroyed next.
    ball->transform().SetParent(nullptr);
    engine::DestroyImmediate(pool);
    // The reference tests false once the ball is destroyed, so it can be checked after the raw
    // pointer is no longer usable.
    const engine::Ref<Ball> ref(ball);
    bool raised = false;
    ball->onDestroyPoolInstance.AddListener([&] { raised = true; });
    ball->DestroyPoolInstance();
    EXPECT_TRUE(raised);
    rt_.Step(0.02f);
    EXPECT_FALSE(ref);

    // Copies destroyed while they wait are skipped.
    Pool<Ball>* other = MakePool(2);
    for (Ball* b : Copies(*other)) engine::DestroyImmediate(&b->object());
    Ball* fresh = other->CreatePoolInstance();
    ASSERT_NE(fresh, nullptr);
    // Both waiting entries are dead, so the take passes over them and grows the pool by one, from
    // 2 to 3.
    EXPECT_EQ(other->size, 3);
}

TEST_F(PoolTest, WithoutACopyableModelThePoolLogsAndHandsOutNothing) {
    engine::Object* o = engine::Object::Create("NoModel");
    // The object is active, so the creation hook runs during this call, before a model could be
    // assigned.
    auto* pool = o->AddComponent<Pool<Ball>>();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "has no model"));
    EXPECT_EQ(pool->CreatePoolInstance(), nullptr);
    EXPECT_EQ(pool->size, 0);

    engine::Object* hand = engine::Object::Create("HandMade");
    // Kept inactive until the model and size are set, so that the hook fails on the hand-made
    // model and not on a missing one.
    hand->SetActive(false);
    auto* handPool = hand->AddComponent<Pool<Ball>>();
    handPool->model = engine::Object::Create("Loose", hand)->AddComponent<Ball>();
    handPool->size = 2;
    hand->SetActive(true);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "not built from a template"));
    EXPECT_EQ(handPool->WaitingCount(), 0);
    EXPECT_EQ(handPool->CreatePoolInstance(), nullptr);
}

TEST_F(PoolTest, ASubclassSetsItselfUpBeforeThePoolIsMade) {
    BallFactory* factory = MakePool<BallFactory>(2);
    EXPECT_TRUE(factory->setUpFirst);
    EXPECT_EQ(factory->WaitingCount(), 2);
}

}  // namespace
}  // namespace PoolKit
