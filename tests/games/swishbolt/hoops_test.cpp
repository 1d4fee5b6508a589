/*
 * Checks how hoops are taken from a left and a right pool, put in play and connected to the ball
 * through a shared cloth sphere. The probe tests need no scene: they pass ProbeFree a list of
 * taken flags and an index that it moves on by reference. The HoopsTest cases work on the
 * fixture's scene, where a started game and a scored basket drive the hoop changes, and stepping
 * time lets the delayed effects happen. The last two cases build their own objects to check
 * coloured hoops and the generic object pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/cloth/cloth.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/render/sprite.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/modes/normal_game_mode.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/colored_hoop.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/util/object_pool.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

// The flags stay false throughout, as if each hoop were back before the next request. The index
// carries over between calls, so starting from -1 the first step lands on 0 and later calls walk
// on to 1 and 2, then wrap to 0. Hoops are therefore used in turn instead of the first free one
// being reused.
TEST(HoopPoolProbe, SuccessiveRequestsWithHoopsReleasedInBetween) {
    std::vector<bool> taken(3, false);
    int index = -1;
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(HoopsManager::ProbeFree(taken, index));
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

// Each probe steps one further than the last and wraps at the pool size. In the row of five,
// starting at 0, the probes go to 1, then 3, then 6 mod 5 = 1, then 5 mod 5 = 0. Index 2 is never
// reached that way, which is why a plain scan has to follow before giving up.
TEST(HoopPoolProbe, Table) {
    struct Case {
        std::vector<bool> taken;
        int index;
        int expected;
        int indexAfter;
    };
    const Case cases[] = {
        {{true, false, false, false}, 0, 1, 1},            // the first probe is one step on
        {{false, true, true, false}, 0, 3, 3},             // steps 1 then 2: 1, 3
        {{true, true, true, false, true, true}, 0, 3, 3},  // 1, 3
        {{true, true, false, true, true}, 0, 2, 2},        // probes 1, 3, 1, 0 miss; the scan finds 2
        {{true, true}, 1, -1, 0},                          // every hoop out
        {{false}, -1, 0, 0},                               // a pool of one still yields its free hoop
        {{}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int index = c.index;
        EXPECT_EQ(HoopsManager::ProbeFree(c.taken, index), c.expected);
        // A result of -1 means no hoop was found, and the index left behind is then not compared,
        // so the last column matters only in rows that find one.
        if (c.expected >= 0) {
            EXPECT_EQ(index, c.indexAfter);
        }
    }
}

class HoopsTest : public SwishboltTest {};

TEST_F(HoopsTest, PoolsHoldMirroredLeftHoopsAndPlainRightOnesWaitingHidden) {
    ASSERT_EQ(Hoops().LeftPool().size(), 4u);
    ASSERT_EQ(Hoops().RightPool().size(), 4u);
    for (auto& h : Hoops().LeftPool()) {
        // A negative x scale is what mirrors a hoop, so the sign alone tells a left hoop from a
        // right one.
        EXPECT_LT(h->transform().LocalScale().x, 0);
        EXPECT_FALSE(h->IsHoopActive());
        EXPECT_FALSE(h->object().ActiveSelf());
    }
    for (auto& h : Hoops().RightPool()) EXPECT_GT(h->transform().LocalScale().x, 0);
}

TEST_F(HoopsTest, AResetKeepsTheMirroringAndPutsTheBodyBack) {
    Hoop* hoop = Hoops().LeftPool()[0].get();
    hoop->object().SetActive(true);
    engine::Transform& body = hoop->references.hoop->transform();
    // Tilt and shift the body by amounts well away from its rest pose, so that the checks below
    // can only pass if the reset restores both.
    body.SetLocalEulerAngles({0, 0, 20});
    body.SetLocalPosition({1, 1, 0});
    hoop->ResetHoop();
    // The reset must restore the child body without touching the sign of the root's x scale, or a
    // left hoop would come back facing the wrong way.
    EXPECT_LT(hoop->transform().LossyScale().x, 0);
    EXPECT_NEAR(body.LocalPosition().x, -0.1f, 1e-5f);
    EXPECT_NEAR(body.LocalEulerAngles().z, 0, 1e-4f);
    EXPECT_TRUE(hoop->references.hoopBorderCollider->ActiveSelf());
}

TEST_F(HoopsTest, WhenEverySideHoopIsOutTheRequestIsRetriedNextFrame) {
    StartGame();
    // Only the active flag is set here; that is enough for the pool to count these hoops as taken.
    for (auto& h : Hoops().LeftPool()) h->SetIsHoopActive(true);
    Basket(false);  // the next hoop is on the left
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "no free hoop"));
    Hoop* old = Mode().CurrentHoop();
    // With index 2 the only free hoop, the request must return it wherever the probing starts, so
    // the test can name the exact hoop expected.
    Hoops().LeftPool()[2]->SetIsHoopActive(false);
    Step(2);
    EXPECT_NE(Mode().CurrentHoop(), old);
    EXPECT_EQ(Mode().CurrentHoop(), Hoops().LeftPool()[2].get());
}

// The sphere is a child of the ball and moves with it, while each net keeps its own list of
// colliders to react to. Taking a hoop out of play must therefore remove the entry from that
// hoop's list, not destroy the sphere.
TEST_F(HoopsTest, TheNetsListTheSharedSphereOnlyWhileTheirHoopIsInPlay) {
    StartGame();
    Hoop* hoop = Mode().CurrentHoop();
    engine::ClothSphereCollider* sphere = Hoops().HoopNetCollider();
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->transform().Parent(), &Mode().CurrentBall()->transform());
    ASSERT_EQ(hoop->references.hoopNet->SphereColliders().size(), 1u);
    EXPECT_EQ(hoop->references.hoopNet->SphereColliders()[0].first.get(), sphere);
    Basket(false);
    RunSeconds(0.3f);
    EXPECT_TRUE(hoop->references.hoopNet->SphereColliders().empty()) << "removed 0.7 s after the basket";
}

TEST_F(HoopsTest, ATeleportSuspendsTheNetsForATenthOfASecond) {
    StartGame();
    Hoop* hoop = Mode().CurrentHoop();
    Hoop* idle = Hoops().LeftPool()[0].get();
    // A jump in one frame would drag the sphere through the nets, so it is switched off and
    // unlisted at once, before any step runs.
    Mode().CurrentBall()->TeleportTo({-3, 0, 0});
    EXPECT_TRUE(hoop->references.hoopNet->SphereColliders().empty());
    EXPECT_FALSE(Hoops().HoopNetCollider()->object().ActiveSelf());
    // Runs just past the 0.1 s suspension, after which the sphere is active again and listed once,
    // not twice.
    RunSeconds(0.12f);
    EXPECT_EQ(hoop->references.hoopNet->SphereColliders().size(), 1u);
    EXPECT_TRUE(idle->references.hoopNet->SphereColliders().empty()) << "only hoops in play get it back";
    EXPECT_TRUE(Hoops().HoopNetCollider()->object().ActiveSelf());
}

TEST_F(HoopsTest, CollidersAreOffInThePoolAndOnInPlay) {
    for (auto& c : Hoops().RightPool()[1]->Colliders()) EXPECT_FALSE(c->Enabled());
    StartGame();
    for (auto& c : Mode().CurrentHoop()->Colliders()) EXPECT_TRUE(c->Enabled());
}

TEST_F(HoopsTest, AColouredHoopIsAHoopThatKeepsItsColourIdAndTakesAColourTheme) {
    // The numeric values are pinned, so reordering the colours fails here.
    EXPECT_EQ(static_cast<int>(ColoredHoopColor::RED), 0);
    EXPECT_EQ(static_cast<int>(ColoredHoopColor::BLUE), 1);
    EXPECT_EQ(static_cast<int>(ColoredHoopColor::GREEN), 2);
    engine::Object* o = engine::Object::Create("Coloured");
    auto* coloured = o->AddComponent<ColoredHoop>();
    EXPECT_EQ(coloured->colorId, ColoredHoopColor::RED);
    coloured->colorId = ColoredHoopColor::GREEN;
    // Lookup by the base type must find the derived component, because the theme is then applied
    // through a Hoop pointer.
    ASSERT_EQ(o->GetComponent<Hoop>(), coloured);
    ColorParameters theme;
    theme.gameBackground = engine::Sprite::Circle(1);
    theme.gameBackgroundColor = engine::Color::FromHex(0x224466);
    theme.hoopBack = engine::Sprite::Circle(0.5f);
    o->GetComponent<Hoop>()->SetColor(theme);
    ASSERT_TRUE(coloured->CurrentParameters());
    EXPECT_EQ(coloured->CurrentParameters()->gameBackground, theme.gameBackground);
    EXPECT_EQ(coloured->CurrentParameters()->gameBackgroundColor, theme.gameBackgroundColor);
    EXPECT_EQ(coloured->CurrentParameters()->hoopBack, theme.hoopBack);
    EXPECT_EQ(coloured->colorId, ColoredHoopColor::GREEN);
}

TEST_F(HoopsTest, ObjectPoolGrowsWhenEveryObjectIsOut) {
    engine::Templates::Register("test/Thing", [] { return engine::Object::Create("Thing"); });
    engine::Object* holder = engine::Object::Create("Pool");
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->m_template = engine::Templates::Find("test/Thing");
    pool->reallocationSize = 3;
    pool->Reallocate();
    EXPECT_EQ(pool->PoolSize(), 3);
    std::vector<engine::Object*> got;
    // Three objects exist, so the fourth request finds none free and adds another block of three,
    // giving the size of 6 checked below.
    for (int i = 0; i < 4; ++i) got.push_back(pool->GetNext());
    for (engine::Object* o : got) ASSERT_TRUE(o && o->ActiveSelf());
    EXPECT_EQ(pool->PoolSize(), 6);
    pool->ResetAll();
    for (auto& o : pool->Pool()) EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
}  // namespace swishbolt::test
