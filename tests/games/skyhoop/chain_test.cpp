// The priority chain on plain items: order, stability, walking while it changes, removal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/skyhoop/bus/chain.h"

namespace skyhoop::test {
namespace {

// Checks a linked chain that keeps pointers to items in ascending order of priority, with ties in
// the order of adding. The items live on the stack and are declared before the chain, so they
// outlive the links that point at them. Names walks the chain from head to tail and returns the
// names, which lets a check compare a whole order at once. The later tests change the chain during
// a range-for walk, or work on single links directly.
struct Item : IPriority {
    Item(std::string n, int p) : name(std::move(n)), priority(p) {}
    int GetPriority() const override { return priority; }
    std::string name;
    int priority;
};

std::vector<std::string> Names(const Chain<Item>& chain) {
    std::vector<std::string> out;
    for (Item* item : chain) out.push_back(item->name);
    return out;
}

TEST(ChainTest, KeepsAscendingPriorityAndAddOrderForTies) {
    Item a("a", 0), b("b", 5), c("c", -3), d("d", 0), e("e", 5), f("f", -3);
    Chain<Item> chain;
    // Sorted by priority this gives -3, 0, 5; inside each group the earlier Add comes first, so c
    // precedes f, a precedes d and b precedes e.
    for (Item* item : {&a, &b, &c, &d, &e, &f}) chain.Add(item);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"c", "f", "a", "d", "b", "e"}));
}

TEST(ChainTest, APriorityChangedAfterAddingDoesNotReorder) {
    Item a("a", 0), b("b", 1);
    Chain<Item> chain;
    chain.Add(&a);
    chain.Add(&b);
    // The place in the chain is settled at Add, so a stays ahead of b although its priority is now
    // 9 against 1.
    a.priority = 9;
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"a", "b"}));
}

TEST(ChainTest, AWalkSeesLinksAddedBehindItButNotBeforeIt) {
    Item a("a", 0), b("b", 0), late("late", 0), early("early", -1);
    Chain<Item> chain;
    chain.Add(&a);
    chain.Add(&b);
    std::vector<std::string> seen;
    for (Item* item : chain) {
        seen.push_back(item->name);
        if (item == &a) {
            // Equal priority puts late at the tail, still ahead of the walk, while early with -1
            // becomes the new head, which the walk has already left behind.
            chain.Add(&late);
            chain.Add(&early);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"early", "a", "b", "late"}));
}

TEST(ChainTest, RemovingTheVisitedLinkLetsTheWalkGoOn) {
    Item a("a", 0), b("b", 0), c("c", 0);
    Chain<Item> chain;
    for (Item* item : {&a, &b, &c}) chain.Add(item);
    std::vector<std::string> seen;
    for (Item* item : chain) {
        seen.push_back(item->name);
        // The loop still has to step on from b's link after it is unlinked, so a removed link must
        // keep its way to c.
        if (item == &b) chain.Remove(&b);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"a", "c"}));
}

TEST(ChainTest, RemoveUnlinksEveryLinkOfTheItemAtTheHeadAndBehind) {
    Item a("a", 0), b("b", 0);
    Chain<Item> chain;
    // The same item may be added more than once and gets a link each time. One Remove has to clear
    // two links at the head and one after b.
    for (Item* item : {&a, &a, &b, &a}) chain.Add(item);
    chain.Remove(&a);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"b"}));
    chain.Remove(&b);
    EXPECT_TRUE(chain.Empty());
}

TEST(ChainTest, LinksJoinAndLeaveTheirNeighbours) {
    Item a("a", 0), b("b", 0), c("c", 0);
    Chain<Item> chain;
    chain.Add(&a);
    chain.Add(&c);
    auto middle = std::make_shared<Chain<Item>::Link>(&b, 0);
    chain.First()->AddAfter(middle);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"a", "b", "c"}));
    middle->Remove();
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"a", "c"}));
    // An unlinked link keeps its next pointer, which is what lets a walk standing on it continue.
    ASSERT_NE(middle->GetNext(), nullptr);
    EXPECT_EQ(middle->GetNext()->GetItem(), &c);
}

}  // namespace
}  // namespace skyhoop::test
