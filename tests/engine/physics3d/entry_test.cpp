// Entering the world pushes nothing, whatever is written to the transform before the next step, and
// forces given to a body on its way in are kept for it.

#include <functional>

#include "physics3d_fixture.h"

namespace engine {
namespace {

struct EntryCase {
    const char* name;
    // Brings a block in so that it ends touching the resting ball at `place`.
    std::function<void(Object& block, Object& holder, Object& level, const glm::vec3& place)> enter;
};

class EntryTest : public Physics3DTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, ABlockEnteringBesideARestingBallPushesNothing) {
    Floor();
    Object* ball = Ball({-2, 0.5f, 0});
    Step(20);
    // The block's place touches the ball on its right; it waits 2 units to the left of where the level
    // would put it, under a holder that is switched off. Taken as motion, the entry would throw the ball
    // at 100 m/s.
    const glm::vec3 place{-1, 0.5f, 0};
    Object* level = Object::Create("Level");
    level->transform().SetPosition({1, 0, 0});
    Object* holder = Object::Create("Holder");
    holder->transform().SetPosition({-1, 0, 0});
    holder->SetActive(false);
    Object* block = Object::Create("Block", holder);
    block->transform().SetLocalPosition({0, 0.5f, 0});
    block->AddComponent<BoxCollider>();
    GetParam().enter(*block, *holder, *level, place);
    ASSERT_NEAR(block->transform().Position().x, place.x, 1e-5f);
    float fastest = 0;
    for (int i = 0; i < 10; ++i) {
        Step();
        fastest = std::max(fastest, glm::length(ball->GetComponent<Body>()->Velocity()));
    }
    EXPECT_LT(fastest, 1.0f);
    EXPECT_NEAR(ball->transform().Position().x, -2, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, EntryTest,
                         testing::Values(
                             // A pool re-parents its parked item into the level, keeping where it is.
                             EntryCase{"ReparentKeepingTheWorldPose",
                                       [](Object& block, Object&, Object& level, const glm::vec3&) {
                                           block.transform().SetParent(&level.transform(), true);
                                       }},
                             // A pool switches its item on, then places it.
                             EntryCase{"ActivateThenPlace",
                                       [](Object& block, Object& holder, Object&, const glm::vec3& place) {
                                           holder.transform().SetPosition({1, 0, 0});
                                           holder.SetActive(true);
                                           block.transform().SetPosition(place);
                                       }},
                             EntryCase{"EnableThenPlace",
                                       [](Object& block, Object& holder, Object&, const glm::vec3& place) {
                                           block.GetComponent<BoxCollider>()->SetEnabled(false);
                                           holder.transform().SetPosition({1, 0, 0});
                                           holder.SetActive(true);
                                           block.GetComponent<BoxCollider>()->SetEnabled(true);
                                           block.transform().SetPosition(place);
                                       }},
                             EntryCase{"ActivateAKinematicBodyThenPlace",
                                       [](Object& block, Object& holder, Object&, const glm::vec3& place) {
                                           block.AddComponent<Body>()->SetKinematic(true);
                                           holder.transform().SetPosition({1, 0, 0});
                                           holder.SetActive(true);
                                           block.transform().SetPosition(place);
                                       }}),
                         [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// A block moved again after the step it entered in pushes as any moving block does.
TEST_F(Physics3DTest, OnlyTheFirstSyncAfterEntryIsATeleport) {
    Physics::SetGravity({0, 0, 0});
    Object* ball = Ball({0.95f, 0, 0});
    Object* block = Object::Create("Block");
    block->transform().SetPosition({-2, 0, 0});
    block->SetActive(false);
    block->AddComponent<BoxCollider>();
    Step(2);
    block->SetActive(true);
    block->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_LT(glm::length(ball->GetComponent<Body>()->Velocity()), 3.0f);
    block->transform().SetPosition({-0.5f, 0, 0});
    Step();
    ball->GetComponent<Body>()->SetVelocity({0, 0, 0});
    block->transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_GT(ball->GetComponent<Body>()->Velocity().x, 10.0f);
}

// Switches the shards on and throws them on its first collision enter, as a breaking piece does.
class Shatter : public Component {
public:
    std::vector<Object*> shards;
    ForceMode mode = ForceMode::Impulse;
    float amount = 0;
    bool done = false;
    void OnCollisionEnter(const Collision&) override {
        if (done) return;
        done = true;
        for (Object* shard : shards) {
            shard->SetActive(true);
            shard->GetComponent<Body>()->AddForce({0, 0, amount}, mode);
            shard->GetComponent<Body>()->AddTorque({0, amount, 0}, mode);
        }
    }
};

struct PushCase {
    const char* name;
    ForceMode mode;
    float amount;
    float speed;  // expected along z once in; mass 2, one step of 0.02 s
};

class EntryPushTest : public Physics3DTest, public testing::WithParamInterface<PushCase> {
protected:
    Object* Shard(int i) {
        Object* shard = Ball({10.0f + 3 * i, 5, 0}, 0.25f, "Shard" + std::to_string(i));
        auto* body = shard->GetComponent<Body>();
        body->SetMass(2);
        body->SetUseGravity(false);
        body->SetAngularDrag(0);
        shard->SetActive(false);
        return shard;
    }
};

TEST_P(EntryPushTest, IsAppliedWhenABodyActivatedInACallbackEnters) {
    Floor();
    Object* piece = Ball({0, 1.5f, 0}, 0.5f, "Piece");
    auto* shatter = piece->AddComponent<Shatter>();
    shatter->mode = GetParam().mode;
    shatter->amount = GetParam().amount;
    for (int i = 0; i < 4; ++i) shatter->shards.push_back(Shard(i));
    for (int i = 0; i < 60 && !shatter->done; ++i) Step();
    ASSERT_TRUE(shatter->done);
    Step();
    for (Object* shard : shatter->shards) {
        auto* body = shard->GetComponent<Body>();
        ASSERT_TRUE(body->IsInWorld());
        EXPECT_NEAR(body->Velocity().z, GetParam().speed, GetParam().speed * 0.02f) << shard->Name();
        EXPECT_GT(body->AngularVelocity().y, 0) << shard->Name();
    }
}

TEST_P(EntryPushTest, IsAppliedWhenABodyThatWasOutEnters) {
    Object* shard = Shard(0);
    Step(2);
    auto* body = shard->GetComponent<Body>();
    body->AddForce({0, 0, GetParam().amount}, GetParam().mode);
    Step(2);
    EXPECT_EQ(body->Velocity(), glm::vec3(0)) << "nothing moves a body out of the world";
    shard->SetActive(true);
    Step();
    EXPECT_NEAR(body->Velocity().z, GetParam().speed, GetParam().speed * 0.02f);
    Step(3);
    EXPECT_NEAR(body->Velocity().z, GetParam().speed, GetParam().speed * 0.02f) << "applied once";
}

INSTANTIATE_TEST_SUITE_P(Modes, EntryPushTest,
                         testing::Values(PushCase{"Impulse", ForceMode::Impulse, 500, 250},
                                         PushCase{"Force", ForceMode::Force, 500, 5}),
                         [](const testing::TestParamInfo<PushCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
