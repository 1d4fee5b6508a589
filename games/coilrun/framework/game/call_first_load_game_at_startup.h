#pragma once
// Loads the first game before its first frame, once every part of the scene has registered.

#include "engine/core/component.h"

namespace coilrun::GameFramework {

class CallFirstLoadGame_AtStartup : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace coilrun::GameFramework
