#pragma once
// Whether debug behaviour is on: always in a debug build; in a release build when a game's
// configuration asked for it with SetDebugBuild. The override never turns a debug build off.

#include "engine/core/application.h"

namespace helper {

class DebugHelper {
public:
    static void SetDebugBuild(bool isDebug) {
        inited_ = true;
        isDebugBuild_ = isDebug;
    }
    static bool isDebugBuild() { return engine::Application::IsDebugBuild() || (inited_ && isDebugBuild_); }

private:
    static inline bool inited_ = false;
    static inline bool isDebugBuild_ = false;
};

}  // namespace helper
