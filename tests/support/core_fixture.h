#pragma once
// Shared pieces for engine core tests: a hook log, a component that records its hooks into it,
// and a fixture that owns a runtime and leaves the process-wide registries empty.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine::test {

// Lines in the order they happened, e.g. "A.create", "A.update".
class HookLog {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines that contain the fragment, in order.
    std::vector<std::string> Matching(std::string_view fragment) const;
    size_t Count(std::string_view line) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// Records every lifecycle hook as "<label>.<hook>"; an action registered for a hook runs right
// after the line is written. Hooks listed in quiet are not written (actions still run).
class Probe : public Component {
public:
    // setup runs before the component is attached, so it can register actions for OnCreate.
    Probe(HookLog& log, std::string label, const std::function<void(Probe&)>& setup = {})
        : log_(log), label_(std::move(label)) {
        if (setup) setup(*this);
    }

    void On(const std::string& hook, std::function<void()> action) { actions_[hook] = std::move(action); }
    void Quiet(std::initializer_list<std::string> hooks) { quiet_.insert(quiet_.end(), hooks); }
    size_t Calls(const std::string& hook) const;

    void OnCreate() override { Hit("create"); }
    void OnEnable() override { Hit("enable"); }
    void OnStart() override { Hit("start"); }
    void OnUpdate() override { Hit("update"); }
    void OnLateUpdate() override { Hit("late"); }
    void OnFixedUpdate() override { Hit("fixed"); }
    void OnDisable() override { Hit("disable"); }
    void OnDestroy() override { Hit("destroy"); }

private:
    void Hit(const std::string& hook);

    HookLog& log_;
    std::string label_;
    std::map<std::string, std::function<void()>> actions_;
    std::map<std::string, size_t> calls_;
    std::vector<std::string> quiet_;
};

// Owns the runtime of one test; scenes and templates registered by the test are cleared after it.
// Log lines are captured (and not printed) so that tests can assert on them.
class CoreTest : public ::testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    // A root object carrying one probe labelled like the object.
    Probe* MakeProbe(const std::string& name, Object* parent = nullptr,
                     const std::function<void(Probe&)>& setup = {});

    // Declared before the runtime: its teardown still runs hooks that write here.
    HookLog log_;
    LogCapture capture_;
    bool logWasEnabled_;
    Runtime rt_;
};

}  // namespace engine::test
