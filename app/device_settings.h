#pragma once
// Applies the settings that stand in for the phone (app facts, device, installed apps, network).

namespace app {

void ApplyDeviceSettings();

}  // namespace app
