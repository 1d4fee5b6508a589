#pragma once
// The rate-us pop-up that the facade shows in two of its interstitial slots. Nothing is stored: it
// comes again in every run.

#include "engine/core/single_instance.h"

namespace launcher {

class MyRate : public engine::SingleInstance<MyRate> {
public:
    // The registered pop-up, else the first one found in the loaded scenes.
    static MyRate* GetInstance() { return InstanceOrFound(); }

    void Show();
    void CloseRate();
    // Opens this app's store page and hides the pop-up.
    void Rate();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace launcher
