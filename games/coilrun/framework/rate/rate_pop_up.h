#pragma once
// The rate prompt: a pop-up shown through an index activator (0 closed, 1 open) with a row of five
// stars and a close button that works from 2 s after the pop-up shows. Choosing a star lights it and
// those before it, and 0.5 s later closes the pop-up, ends the rate opportunity and, for a good
// rating, opens the store page; the close button only closes it and ends the opportunity.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/coilrun/framework/simple_game/menu_button.h"
#include "games/coilrun/framework/simple_game/toggle_button.h"
#include "toolkit/activationkit/activator.h"

namespace coilrun::GameFramework::SimpleGame::Rate {

class RatePopUp : public engine::Component {
public:
    bool debug_startOpened = false;
    engine::Ref<ActivationKit::Activator> activator;

    bool IsOpen() const { return open_; }
    // Opens when closed.
    void Open();
    void Close() { SetOpen(false); }
    // Closes, then ends the rate opportunity.
    void RateEnd();

    void OnCreate() override;
    void OnDisable() override;

private:
    void SetOpen(bool open);
    bool awaken_ = false;
    bool open_ = false;
};

// Opens the pop-up when the rate policy asks.
class OpenRatePopUp : public engine::Component {
public:
    engine::Ref<RatePopUp> popUp;

    void OnStart() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

class CloseRatePopUp : public MenuButton {
public:
    engine::Ref<RatePopUp> popUp;
    float canCloseDelay = 2;  // seconds

    bool CanClose() const { return canClose_; }

    void OnEnable() override;
    void OnUpdate() override;

protected:
    void OnClick() override;

private:
    float elapsedTimeSinceEnable_ = 0;
    bool canClose_ = false;
};

class Star;

class Stars : public engine::Component {
public:
    engine::Ref<RatePopUp> popUp;
    std::vector<engine::Ref<Star>> stars;  // in display order
    float rateValidationDelay = 0.5f;      // seconds

    int SelectStarsCount() const { return selectStarsCount_; }
    // A star was chosen in this showing.
    bool HasSelected() const { return selected_; }
    // Once per showing: lights the stars up to the chosen one, then validates after the delay.
    void Select(const Star& star);
    void RateValidation();

    void OnCreate() override;
    void OnEnable() override;

private:
    bool selected_ = false;
    int selectStarsCount_ = 0;
};

class SelectStarButton;

class Star : public engine::Component {
public:
    static inline bool starsSelectionInProgress = false;

    engine::Ref<Stars> stars;
    engine::Ref<SelectStarButton> selectStarButton;

    // The star toggle's on state (written without raising its change).
    bool Selected() const;
    void SetSelected(bool selected);
};

class SelectStarButton : public ToggleButton {
public:
    engine::Ref<Star> star;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnValueChange(bool value) override;
};

}  // namespace coilrun::GameFramework::SimpleGame::Rate

namespace coilrun::GameFramework::SimpleGame::Rate {

// A confirmed game over is a rate opportunity.
class RateOpportunityOnGameOverConfirmed : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace coilrun::GameFramework::SimpleGame::Rate
