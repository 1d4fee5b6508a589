// A hoop-like compound on one kinematic body: an outer zone sensor, a mouth sensor and a solid rim of
// panels. Callbacks come per collider pair and reach the hoop's body object too.

#include <algorithm>
#include <cmath>

#include "physics3d_fixture.h"

namespace engine {
namespace {

class HoopTest : public Physics3DTest {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        hoop = Object::Create("Hoop");
        hoop->transform().SetPosition({0, 5, 0});
        hoop->AddComponent<Body>()->SetKinematic(true);
        hoopLog = hoop->AddComponent<ContactLog>();
        Part("Zone", {3.4f, 2.0f, 3.4f}, {0, 0, 0}, 0, true);
        Part("Mouth", {1.2f, 0.05f, 1.2f}, {0, 0, 0}, 0, true);
        // Eight panels around a ring of radius 1, leaving a 1.4-wide opening.
        for (int i = 0; i < 8; ++i) {
            float angle = glm::radians(45.0f * i);
            Part("Rim" + std::to_string(i), {0.2f, 0.2f, 0.8f}, {std::cos(angle), 0, std::sin(angle)},
                 -45.0f * i, false);
        }
    }
    void Part(const std::string& name, const glm::vec3& size, const glm::vec3& at, float yaw, bool trigger) {
        Object* o = Object::Create(name, hoop);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalEulerAngles({0, yaw, 0});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
    }
    // The ball's enters and exits in order, stays left out.
    static std::vector<std::string> Crossings(const ContactLog& log) {
        std::vector<std::string> out;
        for (auto& e : log.entries)
            if (e.text.find("-stay") == std::string::npos) out.push_back(e.text);
        return out;
    }

    Object* hoop = nullptr;
    ContactLog* hoopLog = nullptr;
};

TEST_F(HoopTest, BallThroughTheMouthEntersZoneThenMouthAndLeavesInReverse) {
    Object* ball = Ball({0, 9, 0}, 0.3f);
    auto* log = ball->AddComponent<ContactLog>();
    Step(100);
    EXPECT_EQ(Crossings(*log), (std::vector<std::string>{"trigger-enter Zone", "trigger-enter Mouth",
                                                         "trigger-exit Mouth", "trigger-exit Zone"}));
    // The hoop's own object hears its sensors too, with the ball as the other collider.
    EXPECT_EQ(Crossings(*hoopLog), (std::vector<std::string>{"trigger-enter Ball", "trigger-enter Ball",
                                                             "trigger-exit Ball", "trigger-exit Ball"}));
}

TEST_F(HoopTest, BallOnTheRimCollidesInsideTheZone) {
    Object* ball = Ball({1, 9, 0}, 0.3f);  // straight above panel 0
    auto* log = ball->AddComponent<ContactLog>();
    Step(70);
    auto crossings = Crossings(*log);
    ASSERT_GE(crossings.size(), 2u);
    EXPECT_EQ(crossings[0], "trigger-enter Zone");
    EXPECT_EQ(crossings[1], "collision-enter Rim0");
    const ContactLog::Entry* hit = log->Find("collision-enter Rim0");
    ASSERT_FALSE(hit->collision.contacts.empty());
    EXPECT_GT(hit->collision.contacts[0].normal.y, 0.9f);  // from the rim up toward the ball
    EXPECT_EQ(hit->collision.body, hoop->GetComponent<Body>());
    EXPECT_EQ(log->Count("trigger-enter Mouth"), 0);
}

TEST_F(HoopTest, BallBetweenTwoPanelsGetsAnEnterForEach) {
    // Widen two neighbouring panels so that they meet; a ball on the seam touches both.
    for (const char* name : {"Rim0", "Rim1"})
        hoop->transform().Find(name)->object().GetComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 1.4f});
    float seam = glm::radians(22.5f);
    Object* ball = Ball({1.0f * std::cos(seam), 6, 1.0f * std::sin(seam)}, 0.3f);
    auto* log = ball->AddComponent<ContactLog>();
    Step(40);
    EXPECT_EQ(log->Count("collision-enter Rim0"), 1);
    EXPECT_EQ(log->Count("collision-enter Rim1"), 1);
    EXPECT_EQ(log->Count("trigger-enter Zone"), 1);
}

}  // namespace
}  // namespace engine
