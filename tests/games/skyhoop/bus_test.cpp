// The event bus: who is called, in which order, and what a broadcast does while it runs.

#include <functional>
#include <map>

#include "games/skyhoop/bus/neuron.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

// Records every event as "<name>.<event>"; an action may run inside a handler.
class Listener : public Neuron {
public:
    // The priority arrives through the constructor, so GetPriority can already answer when
    // AddComponent puts the listener on its chains.
    Listener(Journal& journal, std::string name, int priority)
        : journal_(journal), name_(std::move(name)), priority_(priority) {}

    // Each class passes its own type to HandledBy, which works out the set from the handlers that
    // type overrides or inherits.
    EventSet HandledEvents() const override { return HandledBy<Listener>(); }
    int GetPriority() const override { return priority_; }

    void OnNewGame(Challenge*) override { Hit("NewGame"); }
    void OnStartGame() override { Hit("StartGame"); }
    // The swish count becomes part of the event's name, so a pass with 2 is recorded, and looked
    // up in actions, as "PassHoop2".
    void OnPassHoop(int swish) override { Hit("PassHoop" + std::to_string(swish)); }
    void OnPause() override { Hit("Pause"); }
    void OnUnpause() override { Hit("Unpause"); }
    void OnGameOver(GameOverType) override { Hit("GameOver"); }
    void OnContinue() override { Hit("Continue"); }
    void OnBackToMenu() override { Hit("BackToMenu"); }

    // Keyed by the event alone, without the listener's name in front.
    std::map<std::string, std::function<void()>> actions;

private:
    // The entry is written before the action runs, so a nested broadcast shows up after the event
    // that raised it, and an action that throws still leaves its own entry.
    void Hit(const std::string& event) {
        journal_.push_back(name_ + "." + event);
        if (auto it = actions.find(event); it != actions.end()) it->second();
    }

    Journal& journal_;
    std::string name_;
    int priority_;
};

class PassOnly : public Neuron {
public:
    EventSet HandledEvents() const override { return HandledBy<PassOnly>(); }
    void OnPassHoop(int) override {}
};

class EndsGames : public Neuron {
public:
    EventSet HandledEvents() const override { return HandledBy<EndsGames>(); }
    void OnGameOver(GameOverType) override {}
};

// Overrides only OnContinue itself; OnGameOver comes from its base and must still count.
class InheritsGameOver : public EndsGames {
public:
    EventSet HandledEvents() const override { return HandledBy<InheritsGameOver>(); }
    void OnContinue() override {}
};

class HandlesNothing : public Neuron {
public:
    EventSet HandledEvents() const override { return HandledBy<HandlesNothing>(); }
};

// The sets are known at compile time, so a mistake in working them out stops the build.
static_assert(Neuron::HandledBy<PassOnly>() == EventSet{}.With(Event::PassHoop));
static_assert(Neuron::HandledBy<InheritsGameOver>() ==
              EventSet{}.With(Event::GameOver).With(Event::Continue));
static_assert(Neuron::HandledBy<HandlesNothing>().Empty());

class BusTest : public SkyhoopWorld {
protected:
    Listener* Add(const std::string& name, int priority) {
        return Make(name)->AddComponent<Listener>(journal_, name, priority);
    }
    Journal journal_;
};

// Lower numbers go first, so B at -1000 leads although it was added second. A and C tie at 0 and
// keep the order in which they were added.
TEST_F(BusTest, CallsByPriorityThenBySubscription) {
    Add("A", 0);
    Add("B", -1000);
    Add("C", 0);
    Add("D", 10);
    Neuron::Pause();
    EXPECT_EQ(journal_, (Journal{"B.Pause", "A.Pause", "C.Pause", "D.Pause"}));
}

TEST_F(BusTest, EachBroadcasterCallsItsOwnHandlerWithItsArgument) {
    Add("A", 0);
    // NewGame can be given null because Listener ignores the challenge. Comparing the whole
    // journal also shows that no other handler ran.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { Neuron::NewGame(nullptr); }, "A.NewGame"},
        {[] { Neuron::StartGame(); }, "A.StartGame"},
        {[] { Neuron::PassHoop(3); }, "A.PassHoop3"},
        {[] { Neuron::Pause(); }, "A.Pause"},
        {[] { Neuron::Unpause(); }, "A.Unpause"},
        {[] { Neuron::GameOver(GameOverType::Fail); }, "A.GameOver"},
        {[] { Neuron::Continue(); }, "A.Continue"},
        {[] { Neuron::BackToMenu(); }, "A.BackToMenu"},
    };
    for (const auto& [broadcast, line] : cases) {
        journal_.clear();
        broadcast();
        EXPECT_EQ(journal_, Journal{line});
    }
}

TEST_F(BusTest, AClassIsOnTheChainsOfTheHandlersItOrItsBasesOverride) {
    Make("P")->AddComponent<PassOnly>();
    Make("G")->AddComponent<InheritsGameOver>();
    Make("N")->AddComponent<HandlesNothing>();
    // Counts the live entries of a chain, skipping null ones, and treats a missing chain as zero.
    auto count = [](Event e) {
        const Chain<Neuron>* chain = Neuron::ChainOf(e);
        int n = 0;
        if (chain)
            for (Neuron* item : *chain) n += item ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(Event::PassHoop), 1);
    EXPECT_EQ(count(Event::GameOver), 1);
    EXPECT_EQ(count(Event::Continue), 1);
    // An event nobody has subscribed to has no chain at all, rather than an empty one, so callers
    // of ChainOf must check for null.
    EXPECT_EQ(Neuron::ChainOf(Event::NewGame), nullptr);
    EXPECT_EQ(Neuron::ChainOf(Event::Pause), nullptr);
}

// Broadcasts are not queued. A raises GameOver from inside PassHoop, so B and Last hear of the
// game over before they hear of the hoop that led to it.
TEST_F(BusTest, ABroadcastRaisedInsideAHandlerRunsWholeBeforeTheOuterGoesOn) {
    Listener* a = Add("A", 0);
    Add("B", 0);
    Add("Last", 5);
    a->actions["PassHoop2"] = [] { Neuron::GameOver(GameOverType::CanContinue); };
    Neuron::PassHoop(2);
    EXPECT_EQ(journal_, (Journal{"A.PassHoop2", "A.GameOver", "B.GameOver", "Last.GameOver", "B.PassHoop2",
                                 "Last.PassHoop2"}));
}

TEST_F(BusTest, ASubscriberMadeDuringABroadcastGetsItWhenItLandsBehindTheCurrentOne) {
    Listener* a = Add("A", 0);
    Add("B", 0);
    // Late ties with A and B and lands after them, ahead of the walk, so it is reached. Early
    // lands in front of A, which is already running, and misses this round.
    a->actions["NewGame"] = [this] {
        Add("Late", 0);
        Add("Early", -100);
    };
    Neuron::NewGame(nullptr);
    EXPECT_EQ(journal_, (Journal{"A.NewGame", "B.NewGame", "Late.NewGame"}));
    journal_.clear();
    // Without this, the second broadcast would add another Late and another Early.
    a->actions.clear();
    Neuron::NewGame(nullptr);
    EXPECT_EQ(journal_, (Journal{"Early.NewGame", "A.NewGame", "B.NewGame", "Late.NewGame"}));
}

TEST_F(BusTest, AnEventWithoutAChainCallsNothingAndWarns) {
    Neuron::Pause();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "Pause"));
    Add("A", 0);
    // Dropping the table leaves A itself alive but unsubscribed, so the next broadcast finds no
    // chain and warns, just as it does with no listeners.
    Neuron::DropListenerTable();
    capture_.Clear();
    Neuron::Unpause();
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "Unpause"));
}

// Old is not carried over into the new table: it still exists, but only New hears the event.
TEST_F(BusTest, TheNextSubscriptionAfterTheTableWasDroppedStartsANewOne) {
    Add("Old", 0);
    Neuron::DropListenerTable();
    Add("New", 0);
    Neuron::Pause();
    EXPECT_EQ(journal_, Journal{"New.Pause"});
}

TEST_F(BusTest, ADestroyedSubscriberLeavesItsChains) {
    Listener* a = Add("A", 0);
    Add("B", 0);
    engine::DestroyImmediate(&a->object());
    Neuron::Pause();
    EXPECT_EQ(journal_, Journal{"B.Pause"});
}

// B is destroyed while the chain is being walked. The walk must neither call it nor lose its
// place, so C is still reached.
TEST_F(BusTest, ASubscriberDestroyedByAnEarlierHandlerIsPassedOver) {
    Listener* a = Add("A", 0);
    Listener* b = Add("B", 0);
    Add("C", 0);
    a->actions["Pause"] = [b] { engine::DestroyImmediate(&b->object()); };
    Neuron::Pause();
    EXPECT_EQ(journal_, (Journal{"A.Pause", "C.Pause"}));
}

// The bus does not catch what a handler throws. Listeners further down the chain, here B, miss the
// event, and whoever raised it has to deal with the error.
TEST_F(BusTest, AHandlersErrorStopsTheBroadcastAndReachesTheCaller) {
    Listener* a = Add("A", 0);
    Add("B", 0);
    a->actions["Pause"] = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(Neuron::Pause(), std::runtime_error);
    EXPECT_EQ(journal_, Journal{"A.Pause"});
}

// The keys are the handlers' method names, "On" included, and are case sensitive: "onPause" finds
// nothing.
TEST_F(BusTest, HandlerNamesMapToTheirEvents) {
    const auto& names = Neuron::EventNames();
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names.at("OnNewGame"), Event::NewGame);
    EXPECT_EQ(names.at("OnBackToMenu"), Event::BackToMenu);
    EXPECT_EQ(names.count("onPause"), 0u);
}

}  // namespace
}  // namespace skyhoop::test
