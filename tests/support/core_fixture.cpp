/*
 * Records and queries lifecycle lines, lets a test run actions inside hooks, and resets the
 * engine's process-wide state before and after each test. Probes made through the fixture share
 * its log, so the order of hooks across objects can be compared.
 */
#include "support/core_fixture.h"

#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/templates.h"

namespace engine::test {

std::vector<std::string> HookLog::Matching(std::string_view fragment) const {
    std::vector<std::string> out;
    for (const std::string& line : lines_)
        if (line.find(fragment) != std::string::npos) out.push_back(line);
    return out;
}

size_t HookLog::Count(std::string_view line) const {
    // Compares whole lines, unlike Matching: "update" does not count "A.update".
    return std::count(lines_.begin(), lines_.end(), line);
}

size_t Probe::Calls(const std::string& hook) const {
    auto it = calls_.find(hook);
    return it == calls_.end() ? 0 : it->second;
}

void Probe::Hit(const std::string& hook) {
    // Counted before the action runs and before the quiet check, so Calls also covers hooks left
    // out of the log.
    ++calls_[hook];
    if (std::find(quiet_.begin(), quiet_.end(), hook) == quiet_.end()) log_.Add(label_ + "." + hook);
    auto it = actions_.find(hook);
    if (it != actions_.end()) {
        auto action = it->second;  // the action may replace itself
        action();
    }
}

CoreTest::CoreTest() : logWasEnabled_(Log::Enabled()) {
    Log::SetEnabled(false);
    Time::SetFixedDeltaTime(0.02f);  // process-wide: a test that changed it must not leak it
    SceneList::Clear();
    Templates::Clear();
}

CoreTest::~CoreTest() {
    Time::SetFixedDeltaTime(0.02f);
    // The destructor body runs before members are destroyed, so the registries are emptied while
    // the runtime still exists.
    SceneList::Clear();
    Templates::Clear();
    Log::SetEnabled(logWasEnabled_);
}

Probe* CoreTest::MakeProbe(const std::string& name, Object* parent,
                           const std::function<void(Probe&)>& setup) {
    return Object::Create(name, parent)->AddComponent<Probe>(log_, name, setup);
}

}  // namespace engine::test
