#pragma once
// The second chance after a death, paid by a rewarded video, once a run and in the challenges that
// allow it; other deaths end the run a second later. The offer stays until the player answers;
// VideoRW is the game's continue entry for the launcher's reward dispatch.

#include "engine/ui/event_handlers.h"
#include "games/skyhoop/pages/page.h"

namespace skyhoop {

class ContinuePage : public Page<ContinuePage>, public engine::ui::PointerDownHandler {
public:
    static constexpr const char* kNoVideo = "Video not available! Try Again with wifi";
    static constexpr float kOfferDelay = 1;

    void OnCreate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override;
    // A press on the offer's backdrop neither answers it nor reaches the sky.
    void OnPointerDown(engine::ui::PointerEventData&) override {}

    void TryContinue();
    void Abort();
    void CannotContinue();
    // Only while the offer is open: a reward that comes in later does nothing.
    static void VideoRW();

private:
    bool MayContinue() const;

    engine::Ref<Challenge> currentChallenge;
    bool isLastChance = false;
};

}  // namespace skyhoop
