/*
 * Shows and hides the rate-us pop-up by switching its own object on and off; OnStart hides it, so
 * it stays out of sight until Show.
 */
#include "launcher/services/my_rate.h"

#include "engine/core/object.h"
#include "launcher/services/main_all.h"

namespace launcher {

void MyRate::OnCreate() {
    if (!GetInstance()) ClaimInstance(engine::kNewestWins);
}
void MyRate::OnStart() {
    object().SetActive(false);
}

void MyRate::Show() {
    object().SetActive(true);
}
void MyRate::CloseRate() {
    object().SetActive(false);
}

void MyRate::Rate() {
    MainAll::Rating2();
    object().SetActive(false);
}

}  // namespace launcher
