#pragma once
// Held / pressed-this-frame / released-this-frame state of a set of switches (keys, mouse buttons).

#include <functional>
#include <set>

namespace engine {

enum class PressEdge { Held, Down, Up };

template <class Key>
class PressTracker {
public:
    // Starts a frame: the down and up marks of the previous frame are cleared.
    void BeginFrame() {
        down_.clear();
        up_.clear();
        changed_.clear();
    }

    // Returns false when the switch already changed this frame: the caller keeps the event for the
    // next frame, so a press and release arriving together still show as two frames.
    bool Apply(const Key& key, bool pressed) {
        if (changed_.contains(key)) return false;
        if (held_.contains(key) == pressed) return true;  // repeats and stray releases change nothing
        if (pressed) {
            held_.insert(key);
            down_.insert(key);
        } else {
            held_.erase(key);
            up_.insert(key);
        }
        changed_.insert(key);
        return true;
    }

    void Clear() {
        held_.clear();
        BeginFrame();
    }

    // Any type the key compares with (a string_view for string keys) avoids building a key per query.
    template <class K>
    bool Held(const K& key) const {
        return held_.contains(key);
    }
    template <class K>
    bool Down(const K& key) const {
        return down_.contains(key);
    }
    template <class K>
    bool Up(const K& key) const {
        return up_.contains(key);
    }

    template <class K>
    bool Is(const K& key, PressEdge edge) const {
        switch (edge) {
            case PressEdge::Held:
                return Held(key);
            case PressEdge::Down:
                return Down(key);
            case PressEdge::Up:
                return Up(key);
        }
        return false;
    }

private:
    std::set<Key, std::less<>> held_;
    std::set<Key, std::less<>> down_;
    std::set<Key, std::less<>> up_;
    std::set<Key, std::less<>> changed_;
};

}  // namespace engine
