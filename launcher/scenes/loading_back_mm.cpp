/*
 * Counts frame time from OnStart and lets that one count drive the slider, the label and the
 * touch. Close reads it as well, so a touch during the wait is ignored.
 */
#include "launcher/scenes/loading_back_mm.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_ads.h"

namespace launcher {

void LoadingBackMM::SetWidgets(engine::ui::Slider* slide, engine::ui::Text* label) {
    slide_ = slide;
    loading_ = label;
}

// At creation rather than the first frame, so that frame already runs at normal speed.
void LoadingBackMM::OnCreate() {
    engine::Time::SetTimeScale(1.0f);
}

void LoadingBackMM::OnStart() {
    currentTime_ = 0;
    isOK_ = false;
    if (loading_) loading_->SetText(kLoadingText);
}

void LoadingBackMM::OnUpdate() {
    // Counting stops once it passes 8 s (3 + 5), well after the wait, so the value does not grow
    // while the screen stays open.
    if (currentTime_ < maxTimeLoading_ + kCountBeyondWait) {
        currentTime_ += engine::Time::DeltaTime();
        if (slide_) slide_->SetValue(currentTime_ / maxTimeLoading_);
    }
    // isOK_ makes the switch of label and slider happen once, though the condition on time stays
    // true.
    if (currentTime_ > maxTimeLoading_ && !isOK_) {
        if (loading_) loading_->SetText(kTouchText);
        isOK_ = true;
        if (slide_) slide_->object().SetActive(false);
    }
}

void LoadingBackMM::Close() {
    if (currentTime_ < maxTimeLoading_) return;
    engine::SceneManager::LoadScene("MainMenu");
    if (MyAds* ads = MyAds::Instance()) ads->Show(MyAds::kShowMidleMain);
}

void LoadingBackMM::Rate() {
    MainAll::Rating();
}

std::string LoadingBackMM::LabelText() const {
    return loading_ ? loading_->GetText() : std::string();
}

}  // namespace launcher
