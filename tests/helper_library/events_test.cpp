// The one-shot latch and the typed events.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "helper_library/events/fire_event.h"
#include "helper_library/events/fire_on_game_launch.h"
#include "helper_library/events/template_event.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::LogLevel;

// Listeners made by Note append their name to ran_, so its contents give both which listeners ran
// and in what order.
class FireEventTest : public ::testing::Test {
protected:
    engine::LogCapture log_;
    std::vector<std::string> ran_;
    // The name is copied into the listener, but ran_ is reached through this, so a latch must not
    // fire such a listener after the fixture is gone. The latches are locals of the test bodies
    // and end earlier.
    auto Note(std::string name) {
        return [this, name] { ran_.push_back(name); };
    }
};

TEST_F(FireEventTest, ALateListenerRunsAtOnceAndTheLatchFiresOnce) {
    FireEvent latch;
    latch.AddListener(Note("early"));
    EXPECT_TRUE(ran_.empty());
    latch.Invoke();
    EXPECT_TRUE(latch.Invoked());
    EXPECT_EQ(ran_, (std::vector<std::string>{"early"}));
    EXPECT_EQ(latch.AddListener(Note("late")), 0) << "run at once, not stored";
    EXPECT_EQ(ran_, (std::vector<std::string>{"early", "late"}));
    // A second Invoke is a no-op: neither the stored listener nor the late one runs again, so the
    // count stays at 2.
    latch.Invoke();
    EXPECT_EQ(ran_.size(), 2u);
}

// The fired state is kept apart from the listener list, so firing with nobody subscribed is still
// remembered.
TEST_F(FireEventTest, FiredWithoutListenersTheNextSubscriberRunsAtOnce) {
    FireEvent latch;
    latch.Invoke();
    latch.AddListener(Note("first"));
    EXPECT_EQ(ran_, (std::vector<std::string>{"first"}));
}

TEST_F(FireEventTest, ResetForgetsListenersAndMakesTheNextOneWait) {
    FireEvent latch;
    latch.AddListener(Note("old"));
    latch.Invoke();
    // Reset has to clear both the fired state and the list. Had "old" stayed stored, the second
    // Invoke would run it again and ran_ would hold three names.
    latch.Reset();
    EXPECT_FALSE(latch.Invoked());
    latch.AddListener(Note("new"));
    EXPECT_EQ(ran_, (std::vector<std::string>{"old"}));
    latch.Invoke();
    EXPECT_EQ(ran_, (std::vector<std::string>{"old", "new"}));
}

// An id stands for one registration, not for the function behind it, which is why equal listeners
// are stored twice. Removing an id that was never handed out is ignored.
TEST_F(FireEventTest, ARemovedListenerDoesNotRunAndAnAddedTwiceRunsTwice) {
    FireEvent latch;
    int removed = latch.AddListener(Note("removed"));
    latch.AddListener(Note("twice"));
    latch.AddListener(Note("twice"));
    latch.RemoveListener(removed);
    latch.RemoveListener(12345);
    latch.Invoke();
    EXPECT_EQ(ran_, (std::vector<std::string>{"twice", "twice"}));
}

// An exception is caught per listener, so one that throws between two others cannot keep the later
// one from running.
TEST_F(FireEventTest, AFailingListenerIsLoggedAndEveryOtherStillRunsOnce) {
    FireEvent latch;
    latch.AddListener(Note("before"));
    latch.AddListener([] { throw std::runtime_error("grid not ready"); });
    latch.AddListener(Note("after"));
    latch.Invoke();
    EXPECT_EQ(ran_, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "grid not ready"));
    EXPECT_TRUE(latch.Invoked());
    latch.Invoke();
    EXPECT_EQ(ran_.size(), 2u) << "fired means fired, even after a failure";
}

TEST_F(FireEventTest, AListenerMayAddAndRemoveListenersWhileItFires) {
    FireEvent latch;
    // Captured by reference because the id exists only once the second listener has been added;
    // the first listener reads it later, during Invoke.
    int later = 0;
    latch.AddListener([&] {
        ran_.push_back("first");
        // The latch already counts as fired while its listeners run, so this one runs at once,
        // ahead of "second". Removing "second" comes too late to stop it in this round.
        latch.AddListener(Note("added during the walk"));
        latch.RemoveListener(later);
    });
    later = latch.AddListener(Note("second"));
    latch.Invoke();
    EXPECT_EQ(ran_, (std::vector<std::string>{"first", "added during the walk", "second"}))
        << "the walk is over a copy taken when it began";
}

TEST(TemplateEventTest, ListenersGetEveryArgumentAndOneMayUnsubscribeItself) {
    TemplateEvent<int, std::string, bool> event;
    std::vector<std::string> seen;
    // Also captured by reference: the listener needs its own id, which AddListener returns only
    // after the lambda has been built.
    int self = 0;
    self = event.AddListener([&](int n, std::string s, bool b) {
        seen.push_back("once " + std::to_string(n) + s + (b ? "!" : "."));
        event.RemoveListener(self);
    });
    event.AddListener([&](int n, std::string s, bool) { seen.push_back("always " + std::to_string(n) + s); });
    // The first listener drops out during this call, yet the one after it still gets its turn. The
    // second Invoke then reaches just the "always" listener.
    event.Invoke(1, "a", true);
    event.Invoke(2, "b", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"once 1a!", "always 1a", "always 2b"}));
    EXPECT_EQ(event.ListenerCount(), 1);
}

class FireOnGameLaunchTest : public engine::test::CoreTest {};

TEST_F(FireOnGameLaunchTest, RaisesItsWiredEventWhenAskedAndNotBefore) {
    auto* fire = engine::Object::Create("Launch")->AddComponent<FireOnGameLaunch>();
    int raised = 0;
    fire->invokable.AddListener([&] { ++raised; });
    // A whole frame passes first, to show that neither creating the component nor updating it
    // raises the event.
    rt_.Step(1.0f / 60);
    EXPECT_EQ(raised, 0);
    fire->OnGameLaunched();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace helper
