#pragma once
// The splash: after 4 s it opens the loading screen at build position 1.

#include "engine/core/component.h"

namespace launcher {

class Logo : public engine::Component {
public:
    static constexpr float kSplashSeconds = 4.0f;
    static constexpr int kLoadingBuildIndex = 1;

    float Elapsed() const { return time_; }
    void OnUpdate() override;

private:
    float time_ = 0;
};

}  // namespace launcher
