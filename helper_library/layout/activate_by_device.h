#pragma once
// Before its first frame: the objects of `normal` are switched on and those of `iphoneXGO` off on
// ordinary screens, the other way round on tall ones (iphoneXGO last, so it wins for an object in
// both).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace helper {

class ActivateByDevice : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> normal;
    std::vector<engine::Ref<engine::Object>> iphoneXGO;

    void OnStart() override;
};

}  // namespace helper
