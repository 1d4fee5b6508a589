// Exceptions that escape game code are logged with the object and component, and the frame goes on.

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;

constexpr float kDt = 0.02f;  // one fixed step a frame

// Throws from the hook it is told to, every time that hook runs.
class Thrower : public Component {
public:
    // Takes the hook's short name. A name that matches no hook, such as "none", gives a component
    // that does not throw and only lends its object and type name to the log.
    explicit Thrower(std::string hook) : hook_(std::move(hook)) {}
    void OnCreate() override { Maybe("create"); }
    void OnEnable() override { Maybe("enable"); }
    void OnStart() override { Maybe("start"); }
    void OnUpdate() override { Maybe("update"); }
    void OnLateUpdate() override { Maybe("late"); }
    void OnFixedUpdate() override { Maybe("fixed"); }
    void OnDisable() override { Maybe("disable"); }
    void OnDestroy() override { Maybe("destroy"); }

private:
    void Maybe(const char* hook) {
        if (hook_ == hook) throw std::runtime_error(std::string("boom in ") + hook);
    }
    std::string hook_;
};

// Waits a frame first, so the exception leaves the routine when the frame loop resumes it and not
// in the code that started it.
Routine ThrowAfterAFrame() {
    co_await WaitFrame();
    throw std::runtime_error("boom in a routine");
}

// An int is no std::exception and carries no message, so the log can only call it an unknown
// exception.
Routine ThrowAnInt() {
    co_await WaitFrame();
    throw 42;
}

class ExceptionTest : public CoreTest {
protected:
    // "Root/Child" carries the thrower; a probe created after it watches the rest of the frame.
    Object* MakeThrowerObject() {
        Object* root = Object::Create("Root");
        return Object::Create("Child", root);
    }
    // One error entry must hold the object's path, the component's type and the message together.
    // Parts spread over several entries do not count.
    void ExpectLoggedWithPlace(const std::string& what) {
        bool found = false;
        for (const LogEntry& e : capture_.Entries())
            if (e.level == LogLevel::Error && e.text.find("Root/Child") != std::string::npos &&
                e.text.find("Thrower") != std::string::npos && e.text.find(what) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << "no error naming Root/Child, Thrower and '" << what << "'";
    }
};

// The probe is created after the thrower and so comes later in each pass. Its full call counts
// show that the exception cut no pass short.
TEST_F(ExceptionTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    for (const char* hook : {"create", "enable", "start", "update", "late", "fixed", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        capture_.Clear();
        log_.Clear();
        Object* o = MakeThrowerObject();
        o->AddComponent<Thrower>(hook);
        Probe* after = MakeProbe("After");
        rt_.RunFrames(2, kDt);
        // Destroying the root runs the thrower's disable and destroy hooks, so the log can be
        // checked for those two cases only after this.
        DestroyImmediate(o->Parent());
        ExpectLoggedWithPlace(std::string("boom in ") + hook);
        EXPECT_EQ(after->Calls("update"), 2u);
        EXPECT_EQ(after->Calls("late"), 2u);
        EXPECT_EQ(after->Calls("fixed"), 2u);
        DestroyImmediate(&after->object());
    }
}

TEST_F(ExceptionTest, AThrowingHookStillGetsItsLaterCalls) {
    Object* o = MakeThrowerObject();
    o->AddComponent<Thrower>("start");
    // Shares the thrower's object and is added after it, so a start pass that stopped at the
    // exception would leave this one without its start.
    Probe* sibling = o->AddComponent<Probe>(log_, "Sibling");
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(sibling->Calls("start"), 1u);
    EXPECT_EQ(sibling->Calls("update"), 3u);
    // Three frames but a single error: a start hook that threw counts as done and is not tried
    // again.
    EXPECT_EQ(capture_.Count(LogLevel::Error), 1u) << "the first-frame hook ran once";
}

TEST_F(ExceptionTest, AThrowingRoutineIsLoggedAndEnds) {
    Object* o = MakeThrowerObject();
    // Matches no hook, so the errors logged here come from the routines alone.
    Component* c = o->AddComponent<Thrower>("none");
    Probe* after = MakeProbe("After");
    RoutineHandle h = c->StartRoutine(ThrowAfterAFrame());
    RoutineHandle unknown = c->StartRoutine(ThrowAnInt());
    rt_.RunFrames(2, kDt);
    ExpectLoggedWithPlace("boom in a routine");
    ExpectLoggedWithPlace("unknown exception");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(unknown.IsRunning());
    // Late update comes after routines resume, so two calls show that the frame went on past the
    // exceptions.
    EXPECT_EQ(after->Calls("late"), 2u);
}

TEST_F(ExceptionTest, AThrowingDelayedCallOrMessageIsLoggedAndTheRestRun) {
    Object* o = MakeThrowerObject();
    Component* c = o->AddComponent<Thrower>("none");
    c->RegisterMethod("Boom", [] { throw std::runtime_error("boom in a call"); });
    Probe* after = o->AddComponent<Probe>(log_, "After");
    int calls = 0;
    // The same name is registered on both components. Invoke reaches the one it is called on,
    // while SendMessage reaches both.
    after->RegisterMethod("Boom", [&] { ++calls; });
    c->Invoke("Boom", 0);
    after->Invoke("Boom", 0);
    rt_.Step(kDt);
    ExpectLoggedWithPlace("boom in a call");
    EXPECT_EQ(calls, 1);

    // Without this the entry from the delayed call would satisfy the next check.
    capture_.Clear();
    o->SendMessage("Boom");
    ExpectLoggedWithPlace("boom in a call");
    EXPECT_EQ(calls, 2);
}

TEST_F(ExceptionTest, AThrowingWaitConditionIsLogged) {
    Object* o = MakeThrowerObject();
    Component* c = o->AddComponent<Thrower>("none");
    // The counter comes in as a parameter because a coroutine keeps copies of its parameters in
    // its own frame, but not of its lambda's captures.
    auto wait = [](int* resumed) -> Routine {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("boom in a condition"); });
        ++*resumed;
    };
    int resumed = 0;
    c->StartRoutine(wait(&resumed));
    rt_.RunFrames(2, kDt);
    ExpectLoggedWithPlace("boom in a condition");
    // A condition that throws does not count as met, so the code after the wait is not reached.
    EXPECT_EQ(resumed, 0);
}

TEST_F(ExceptionTest, AThrowingSceneBuilderOrListenerIsLoggedAndTheSceneStillLoads) {
    Probe* built = nullptr;
    SceneList::Add("Broken", [&] {
        // Made before the throw, so the checks below can tell whether what the builder had already
        // made survives and gets its hooks.
        built = MakeProbe("Built");
        throw std::runtime_error("builder broke");
    });
    Object* owner = Object::Create("Listener");
    SceneManager::AddLoadedListener(*owner,
                                    [](Scene&, LoadMode) { throw std::runtime_error("listener broke"); });
    int laterListener = 0;
    // Registered after the listener that throws, so it is called only if the exception does not
    // end the round of listeners.
    SceneManager::AddLoadedListener(*owner, [&](Scene&, LoadMode) { ++laterListener; });
    ASSERT_TRUE(rt_.Start("Broken"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "builder broke"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "listener broke"));
    EXPECT_EQ(laterListener, 1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Calls("create"), 1u);
    rt_.Step(kDt);
    EXPECT_EQ(built->Calls("update"), 1u);
}

}  // namespace
}  // namespace engine
