#pragma once
// The install reward: offers the first app of the promotion list; once the player has installed it
// and taps the check button, full-screen ads stop for the rest of the run (nothing is stored).

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine::ui {
class Image;
}

namespace launcher {

class RemoveAdsByInstallGame : public engine::SingleInstance<RemoveAdsByInstallGame> {
public:
    static constexpr float kMaxTime = 3.0f;
    static constexpr const char* kGrantedMessage = "Full screen Ads Removed!";
    static constexpr const char* kNotInstalledMessage = "You must installed this game!";

    void SetIcon(engine::ui::Image* icon);

    void Show();
    void Close();
    // Shows record 0's icon once it has arrived.
    void Refresh();
    // The install button: opens record 0's store page, or the toast "Please connect network!".
    void EnterLink();
    // The check button: grants the reward when record 0's app is installed.
    void CheckAppInstall();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::Image> iconGame_;
    float timeCurent_ = 0;
};

}  // namespace launcher
