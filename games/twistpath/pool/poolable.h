#pragma once
// The base of everything the game's pools hand out: the pool takes a copy back once it says so.

#include "engine/core/component.h"

namespace twistpath {

class IPoolable : public engine::Component {
public:
    virtual bool CanRemove() = 0;
};

}  // namespace twistpath
