#pragma once
// Keeps its object at the target's world position, from before its first frame on.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace helper {

class FollowTransform : public engine::Component {
public:
    engine::Ref<engine::Object> _target;

    void OnStart() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace helper
