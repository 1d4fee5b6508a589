/*
 * Calls MainAll::BackMM as soon as the component starts.
 */
#include "launcher/back_to_launcher.h"

#include "launcher/main_all.h"

namespace launcher {

void BackToLauncher::OnStart() {
    MainAll::BackMM();
}

}  // namespace launcher
