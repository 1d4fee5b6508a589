/*
 * Calls MainAll::BackMM from OnStart, with no input needed.
 */
#include "launcher/scenes/back_to_launcher.h"

#include "launcher/services/main_all.h"

namespace launcher {

void BackToLauncher::OnStart() {
    MainAll::BackMM();
}

}  // namespace launcher
