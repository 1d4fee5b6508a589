// What a tween's callbacks, getters and setters throw is logged with the owner's path, and the tick goes on.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/runtime/runtime.h"
#include "tween_fixture.h"

namespace engine {
namespace {

// Members are initialised in the order they are declared, so the runtime and the log capture exist
// before label_ creates its objects.
class TweenGuardTest : public TweenTest {
protected:
    // The error lines that name the owner's path.
    size_t ErrorsAt(const std::string& path) const {
        size_t count = 0;
        // The bool is added as 0 or 1. An entry counts only if it is an error and also contains
        // the path, so an error logged for another owner does not raise the count.
        for (const LogEntry& e : log_.Entries())
            count += e.level == LogLevel::Error && e.text.find(path) != std::string::npos;
        return count;
    }
    // A tween made after the faulty one, in the same tick: it must still reach its end.
    Tween Bystander() {
        return Tweens::To<float>([this] { return after_; }, [this](float v) { after_ = v; }, 1, 0.5f);
    }

    Runtime rt_;
    LogCapture log_;
    // The inner call makes the parent first, which gives the label the path "Canvas/Label" that
    // the tests search for.
    Object* label_ = Object::Create("Label", Object::Create("Canvas"));
    float value_ = 0;
    float after_ = 0;
};

// Being noreturn lets a lambda that must return a float consist of this call alone.
[[noreturn]] void Boom() {
    throw std::runtime_error("boom");
}

TEST_F(TweenGuardTest, AThrowingCallbackIsLoggedAndTheTweenPlaysOnToItsEnd) {
    for (std::string throwing : {"start", "update", "complete", "kill"}) {
        SCOPED_TRACE(throwing);
        Clear();
        // Without this the errors of earlier passes would add up and the count of exactly one
        // would fail from the second pass on.
        log_.Clear();
        value_ = after_ = 0;
        std::vector<std::string> ran;
        auto step = [&](std::string name) {
            // The name is copied because it is a parameter of step and is gone once step returns;
            // ran and throwing outlive the tween's callbacks within this pass.
            return [&ran, &throwing, name] {
                // Recorded before the throw, so the faulty callback shows up in the list as well.
                ran.push_back(name);
                if (name == throwing) Boom();
            };
        };
        Tween tween = Tweens::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 4, 0.5f)
                          .SetLink(*label_)
                          .OnStart(step("start"))
                          .OnUpdate(step("update"))
                          .OnComplete(step("complete"))
                          .OnKill(step("kill"));
        Bystander();
        // One second covers the whole half-second tween, so start, update, complete and kill come
        // in a single tick and a throw in one could cut off the next.
        Step(1);
        EXPECT_EQ(value_, 4);
        EXPECT_EQ(after_, 1) << "the tick went on past the throw";
        EXPECT_FALSE(tween.IsActive()) << "a tween whose completion threw still ends";
        EXPECT_EQ(ran, (std::vector<std::string>{"start", "update", "complete", "kill"}));
        EXPECT_EQ(ErrorsAt("Canvas/Label"), 1u);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenGuardTest, ASetterThatThrowsKillsItsTweenOnceAndTheOthersPlayOn) {
    int kills = 0;
    // The tween lasts 2 seconds but only 1 is played, so it can be inactive at the end only
    // because it was killed. Left alive, it would throw on each of the four ticks.
    Tween tween =
        Tweens::To<float>([] { return 0.0f; }, [](float) { Boom(); }, 1, 2).SetLink(*label_).OnKill([&] {
            ++kills;
        });
    Tween later = Bystander();
    Step(0.25f, 4);
    EXPECT_EQ(after_, 1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(ErrorsAt("Canvas/Label"), 1u) << "logged once, not once a frame";
}

TEST_F(TweenGuardTest, AGetterThatThrowsKillsItsTweenBeforeItSetsAnything) {
    bool set = false;
    Tween tween =
        Tweens::To<float>([]() -> float { Boom(); }, [&](float) { set = true; }, 1, 1).SetLink(*label_);
    Bystander();
    Step(1);
    EXPECT_FALSE(tween.IsActive());
    // The start value is read before the first write, so a failed read leaves the target
    // untouched.
    EXPECT_FALSE(set);
    EXPECT_EQ(after_, 1);
    EXPECT_EQ(ErrorsAt("Canvas/Label"), 1u);
}

TEST_F(TweenGuardTest, AThrowInsideASequenceIsLoggedWithTheNearestOwner) {
    // The nested tween has no link of its own, so its error must carry the path of the sequence
    // around it.
    std::vector<std::string> ran;
    // The setter of a nested tween throws: the whole sequence is killed.
    Sequence broken = Tweens::NewSequence()
                          .Append(Tweens::To<float>([] { return 0.0f; }, [](float) { Boom(); }, 1, 0.5f))
                          .AppendCallback([&] { ran.push_back("after the broken tween"); })
                          .SetLink(*label_);
    // A sequence callback throws: the sequence plays on.
    Object* button = Object::Create("Button", label_->Parent());
    // The button is a sibling of the label, so neither path contains the other and the two errors
    // can be counted apart.
    Sequence callbacks = Tweens::NewSequence()
                             .AppendCallback([&] {
                                 ran.push_back("first");
                                 Boom();
                             })
                             .AppendInterval(0.5f)
                             .AppendCallback([&] { ran.push_back("second"); })
                             .SetLink(*button);
    Step(1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_FALSE(callbacks.IsActive());
    // "second" sits half a second after the throwing callback and still runs, while the callback
    // behind the broken tween is dropped with its sequence.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ErrorsAt("Canvas/Label"), 1u);
    EXPECT_EQ(ErrorsAt("Canvas/Button"), 1u);
}

TEST_F(TweenGuardTest, WithoutAnOwnerTheThrowIsStillLogged) {
    Tweens::DelayedCall(0.25f, [] { Boom(); });
    Bystander();
    Step(1);
    EXPECT_EQ(after_, 1);
    // With no path to search for, the total number of errors and the exception's own text are
    // checked instead.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("boom"));
}

}  // namespace
}  // namespace engine
