#pragma once
// A count of changes to the scene: transform writes; objects activated, deactivated, moved to
// another parent or sibling place, destroyed; components added, enabled, disabled or destroyed; and
// whatever a module adds that its caches are built from (the UI's rectangles and layout settings).
// A reader that remembers the count knows that nothing changed while it stays the same.

namespace engine {

class SceneChanges {
public:
    static unsigned long long Count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline unsigned long long count_ = 0;
};

}  // namespace engine
