// Messages by name: SendMessage to one object, BroadcastMessage down its subtree.

#include <any>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Answers "Hit" (with an int) and "Reset" by writing to a shared list.
class Receiver : public Component {
public:
    // The list is held by reference and the handlers capture this, so both the list and the
    // component must be alive whenever a message arrives.
    Receiver(std::vector<std::string>& heard, std::string id) : heard_(heard), id_(std::move(id)) {
        RegisterMethod("Hit", [this](const std::any& arg) {
            // The pointer form of any_cast gives null instead of throwing when the argument is
            // empty or not exactly an int, so 3 is heard as "hit 3" and a float as "hit ?".
            const int* amount = std::any_cast<int>(&arg);
            heard_.push_back(id_ + " hit " + (amount ? std::to_string(*amount) : "?"));
        });
        RegisterMethod("Reset", [this] { heard_.push_back(id_ + " reset"); });
    }

private:
    std::vector<std::string>& heard_;
    std::string id_;
};

class MessageTest : public CoreTest {
protected:
    // Root{A{A1}, B} with a receiver on each, and a second one on Root.
    void SetUp() override {
        root_ = Object::Create("Root");
        root_->AddComponent<Receiver>(heard_, "Root");
        root_->AddComponent<Receiver>(heard_, "Root2");
        a_ = Object::Create("A", root_);
        a_->AddComponent<Receiver>(heard_, "A");
        Object::Create("A1", a_)->AddComponent<Receiver>(heard_, "A1");
        Object::Create("B", root_)->AddComponent<Receiver>(heard_, "B");
    }
    std::vector<std::string> heard_;
    Object *root_, *a_;
};

TEST_F(MessageTest, SendMessageCallsEveryComponentOfTheObjectOnly) {
    // A, A1 and B have receivers too, so their silence shows that the message does not go down the
    // tree.
    root_->SendMessage("Hit", 3);
    EXPECT_THAT(heard_, ElementsAre("Root hit 3", "Root2 hit 3"));
    heard_.clear();
    a_->SendMessage("Reset");
    EXPECT_THAT(heard_, ElementsAre("A reset"));
}

TEST_F(MessageTest, BroadcastGoesDepthFirstInSiblingOrder) {
    root_->BroadcastMessage("Hit", 7);
    // A1 comes before B because the subtree of A is finished before its next sibling; going level
    // by level would give A, B, A1.
    EXPECT_THAT(heard_, ElementsAre("Root hit 7", "Root2 hit 7", "A hit 7", "A1 hit 7", "B hit 7"));
    heard_.clear();
    a_->BroadcastMessage("Reset");
    EXPECT_THAT(heard_, ElementsAre("A reset", "A1 reset"));
}

TEST_F(MessageTest, UnknownNamesAreIgnored) {
    root_->SendMessage("Nope");
    root_->BroadcastMessage("Nope", 1);
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0u);
    // An unknown name logs no error when sent as a message, but a direct call reports it through
    // its false result.
    EXPECT_FALSE(root_->GetComponent<Receiver>()->CallMethod("Nope"));
    EXPECT_TRUE(root_->GetComponent<Receiver>()->HasMethod("Hit"));
}

TEST_F(MessageTest, AReceiverMayDestroyOthersDuringABroadcast) {
    Object* victim = Object::Create("Victim", root_);
    victim->AddComponent<Receiver>(heard_, "Victim");
    // Registering the same name again replaces the handler set in the constructor, which is why "A
    // reset" is missing from the expected list.
    a_->GetComponent<Receiver>()->RegisterMethod("Reset", [&] {
        heard_.push_back("A destroys the victim");
        // Victim is the last child of Root, so it vanishes while the broadcast is under way and
        // before its turn. The walk must neither call it nor lose A1 and B.
        DestroyImmediate(victim);
    });
    root_->BroadcastMessage("Reset");
    EXPECT_THAT(heard_,
                ElementsAre("Root reset", "Root2 reset", "A destroys the victim", "A1 reset", "B reset"));
    // A further frame runs so that anything still referring to Victim after the broadcast gets
    // exercised.
    rt_.Step(0.25f);
}

}  // namespace
}  // namespace engine
