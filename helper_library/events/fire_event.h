#pragma once
// A one-shot latch: once fired it stays fired, and a listener added afterwards runs at once.
//
//   FireEvent gridBuilt;
//   gridBuilt.AddListener([this] { PlaceBall(); });  // stored, or run now if already fired
//   gridBuilt.Invoke();                              // runs the stored listeners, once
//
// Firing marks the latch fired first and walks a copy of the listeners, so a listener may add or
// remove listeners (an added one runs at once); one that throws is logged and the rest still run.
// Main thread only.

#include <functional>
#include <vector>

namespace helper {

class FireEvent {
public:
    using Action = std::function<void()>;

    // A token for RemoveListener; 0 when the latch had fired and the action ran at once. The same
    // action may be added more than once and then runs once per addition.
    int AddListener(Action action);
    // Nothing happens for a token that is not stored.
    void RemoveListener(int token);
    void Invoke();
    // Re-arms the latch and forgets every listener.
    void Reset();
    bool Invoked() const { return invoked_; }

private:
    struct Listener {
        int token;
        Action action;
    };
    std::vector<Listener> actions_;
    bool invoked_ = false;
    int nextToken_ = 1;
};

}  // namespace helper
