// Handles: conversions only up the class tree or through the checked cast, dereferencing a handle
// that reads none throws an error the hook guard logs, and handles key maps.

#include <map>
#include <string>
#include <type_traits>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;

constexpr float kDt = 0.25f;

// Shares only the Component base with Probe, which makes it the wrong type for the casts below.
class Other : public Component {};

// Reads a handle's target in its per-frame hook.
class Reader : public Component {
public:
    Ref<Probe> target;
    int reads = 0;
    void OnUpdate() override {
        // A dead target throws here and leaves the hook before the count goes up, so reads counts
        // successful accesses only.
        target->Calls("update");
        ++reads;
    }
};

static_assert(std::is_convertible_v<Ref<Probe>, Ref<Component>>, "up the class tree converts");
static_assert(!std::is_convertible_v<Ref<Component>, Ref<Probe>>, "down needs RefCast");
// Tests for construction, not just conversion, so an explicit Ref<Other>(probeRef) is ruled out as
// well.
static_assert(!std::is_constructible_v<Ref<Other>, Ref<Probe>>, "across never converts");

class RefTest : public CoreTest {};

TEST_F(RefTest, RefCastGivesTheTargetOnlyWhenItIsALiveOneOfThatType) {
    Probe* p = MakeProbe("P");
    Ref<Component> base(p);
    EXPECT_EQ(RefCast<Probe>(base).get(), p);
    EXPECT_FALSE(RefCast<Other>(base));
    // Casting an empty handle gives an empty handle; it does not throw.
    EXPECT_FALSE(RefCast<Probe>(Ref<Component>()));
    Destroy(p);
    rt_.Step(kDt);
    EXPECT_FALSE(RefCast<Probe>(base));
}

TEST_F(RefTest, DereferencingADeadHandleThrowsAnErrorNamingTheType) {
    Probe* p = MakeProbe("P");
    // One handle has lost its target and the other never had one; both must fail in the same way.
    Ref<Probe> dead(p), never;
    Destroy(p);
    rt_.Step(kDt);
    for (Ref<Probe>* r : {&dead, &never}) {
        try {
            (*r)->Calls("update");
            ADD_FAILURE() << "no error";
        } catch (const DeadRefError& e) {
            // No target is left to ask for its type, so the name has to come from the handle's own
            // type.
            EXPECT_NE(std::string(e.what()).find("engine::test::Probe"), std::string::npos) << e.what();
        }
        // The first star reads the loop pointer and the second dereferences the handle, which
        // covers operator* next to the arrow above. Plain get() returns null without throwing.
        EXPECT_THROW(**r, DeadRefError);
        EXPECT_EQ(r->get(), nullptr);
    }
}

TEST_F(RefTest, AHookUsingADeadHandleIsLoggedWithItsPathAndTheFrameGoesOn) {
    // The parent gives the reader a path of two parts, so the log check can tell a full path from
    // a bare name.
    Object* holder = Object::Create("Holder");
    Reader* reader = Object::Create("Reader", holder)->AddComponent<Reader>();
    Probe* target = MakeProbe("Target");
    reader->target = target;
    Probe* after = MakeProbe("After");
    rt_.Step(kDt);
    EXPECT_EQ(reader->reads, 1);

    // The target goes at once, so the reader already meets a dead handle in the next frame.
    DestroyImmediate(&target->object());
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(reader->reads, 1);
    // One frame before the loss and two after it make three updates, so the throwing hook did not
    // cut the frame short for others.
    EXPECT_EQ(after->Calls("update"), 3u);
    bool logged = false;
    // One entry has to hold both texts at error level; finding them in separate entries would not
    // count.
    for (const LogEntry& e : capture_.Entries())
        logged = logged || (e.level == LogLevel::Error && e.text.find("Holder/Reader") != std::string::npos &&
                            e.text.find("engine::test::Probe") != std::string::npos);
    EXPECT_TRUE(logged) << "an error naming the object path and the handle's type";
}

TEST_F(RefTest, HandlesKeyMapsAndKeepTheirPlaceAfterTheTargetIsDestroyed) {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    Ref<Object> ra(a), rb(b);
    std::map<Ref<Object>, std::string> ordered{{ra, "a"}, {rb, "b"}};
    std::unordered_set<Ref<Object>> hashed{ra, rb};
    EXPECT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered.at(Ref<Object>(a)), "a");
    EXPECT_TRUE(hashed.count(Ref<Object>(b)));

    // Keys must keep their order and hash after this. If they followed the current target, ra
    // would turn into a null key and its entries could no longer be found.
    Destroy(a);
    rt_.Step(kDt);
    EXPECT_EQ(ordered.at(ra), "a") << "a destroyed target's handle still finds its entry";
    EXPECT_EQ(ordered.at(rb), "b");
    EXPECT_TRUE(hashed.count(ra));
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(ra == nullptr) << "against a pointer a handle compares by what it reads";
    EXPECT_TRUE(Ref<Object>() == Ref<Object>(nullptr));
    // The handle is widened to the base type, and two separate casts back must still compare
    // equal.
    Ref<Component> up = Ref<Probe>(MakeProbe("P"));
    EXPECT_TRUE(RefCast<Probe>(up) == RefCast<Probe>(up));
}

}  // namespace
}  // namespace engine
