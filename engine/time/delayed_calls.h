#pragma once
// Calls by method name after a delay in scaled time, once or repeating. They fire while their
// component is disabled and end with it.

#include <memory>
#include <string>
#include <vector>

#include "engine/time/time.h"

namespace engine {

class Component;
struct Lifeline;

class DelayedCalls {
public:
    explicit DelayedCalls(const TimeState& time) : time_(time) {}

    // rate < 0: once.
    void Add(Component* owner, const std::string& name, float delay, float rate);
    // Every call of the owner when name is null.
    void Cancel(const Component* owner, const std::string* name);
    bool IsPending(const Component* owner, const std::string* name) const;
    // Runs the calls that are due; calls added meanwhile wait for the next pass.
    void RunDue();
    void Clear() { calls_.clear(); }
    // Calls waiting, cancelled ones included until the next pass drops them.
    size_t Count() const { return calls_.size(); }

private:
    struct Call {
        Component* owner;
        std::shared_ptr<Lifeline> life;
        std::string name;
        double due;
        float rate;
        bool cancelled = false;
    };

    const TimeState& time_;
    std::vector<Call> calls_;
};

}  // namespace engine
