#pragma once
// Turns fingers and mouse buttons into presses of one Button. Each update the controller picks one
// touch that begins (or, by its start mode, is held) inside its zones and on a finger no other
// controller uses exclusively, presses its button, follows the touch while it moves, tells when it
// becomes a swipe, and when the touch ends releases the button (a click) or cancels it.
//
// One update (UpdateController; the scheduler calls it in priority order, else the controller
// itself every frame):
//   1. The button's enabled flag is compared with the last one seen: newly enabled runs the enable
//      step, newly disabled cancels the touch (and the button ignores touches while disabled).
//   2. The tap window ages; a touch being followed holds on, else one is searched for and counted as
//      a tap (numberOfClickNeeded taps inside clickRemanenceDuration start it).
//   3. The touch is followed: lost (lifted or gone), invalid by the cancelation mode, or ended by the
//      end mode (these two see `swiping` as the update found it).
//   4. The swipe is tracked: onSwipe(true) once the touch is minDistance from its start, and
//      onSwipe(false) when it comes back.
//   5. An ended touch may pass to another finger held in the zone (the button stays down), else the
//      button is released when the end succeeds and cancelled otherwise.
//   6. afterUpdate is raised.
// Without a controlled button the presses are skipped; positions and swipes still work.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"
#include "toolkit/buttonkit/touch/touch_modes.h"
#include "toolkit/buttonkit/zones/touch_zone_base.h"

namespace ButtonKit {

class TouchControllerScheduler;

class TouchButtonController : public engine::Component {
public:
    struct SwipeParameters {
        float minDistance = 5;  // screen pixels
    };
    struct HoldParameters {
        float minimumHoldDuration = 0.5f;  // seconds
        float holdDuration = 0;            // seconds the current touch has been held
    };
    struct ClickCountRules {
        int numberOfClickNeeded = 1;
        float clickRemanenceDuration = 0.1f;  // seconds
    };
    struct ClickFilter {
        std::vector<int> mouseButtons{0};  // the mouse buttons that may touch
    };

    engine::Event<bool> onSwipe;  // the new value of IsSwiping
    engine::Event<> afterUpdate;

    engine::Ref<Button> controlledButton;
    ETouchStartMode touchStartMode = ETouchStartMode::MustTap;
    ETouchUsageMode touchUsageMode = ETouchUsageMode::UseTouchExclusively;
    ETouchEndMode touchEndMode = ETouchEndMode::EndOnRelease;
    ETouchCancelationMode touchCancelationMode = ETouchCancelationMode::CancelWhenReleaseOutOfZone;
    ETouchTransfertMode touchTransfertMode = ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd;
    SwipeParameters swipe;
    HoldParameters hold;
    ClickCountRules clickCountRules;
    ClickFilter clickFilter;
    // A touch must be inside one of these (none: anywhere) and inside none of the excluded ones. An
    // entry that is missing contains every point, in both lists.
    std::vector<engine::Ref<TouchZoneBase>> touchZones;
    std::vector<engine::Ref<TouchZoneBase>> touchZonesExcluded;

    // The priority. A change marks the scheduler's order dirty; the name and the id follow each
    // other through the touch layer table.
    const std::string& TouchSortingLayerName() const { return touchSortingLayerName_; }
    void SetTouchSortingLayerName(const std::string& name);
    int TouchSortingLayerID() const { return touchSortingLayerID_; }
    void SetTouchSortingLayerID(int id);
    int TouchSortingOrder() const { return touchSortingOrder_; }  // greater goes first
    void SetTouchSortingOrder(int order);

    // Of the touch followed; they keep the last touch's values after it ended.
    glm::vec2 StartTouchPosition() const { return currentTouchInfos_.startTouchPosition; }
    glm::vec2 CurrentTouchPosition() const { return currentTouchInfos_.touchPosition; }
    int CurrentTouchIndex() const { return currentTouchInfos_.touchIndex; }
    float TouchDistanceFromStart() const;
    glm::vec3 TouchMovementFromStart() const;
    bool IsSwiping() const { return swiping_; }
    bool IsTouched() const { return touched_; }
    const TouchInfos& CurrentTouchInfos() const { return currentTouchInfos_; }
    ETouchEndType TouchEndType() const { return touchEndType_; }
    int NumberOfClick() const { return numberOfClick_; }
    bool ManagedByScheduler() const { return manageByScheduler_; }

    void UpdateController();
    // Takes the finger (or held mouse button) now, without a tap or a zone test, from every other
    // controller using it; with a_bForceSwipe it is swiping at once. A finger that is not down only
    // cancels the current touch.
    void ForceStartTouch(int a_iTouchIndex, bool a_bForceSwipe);
    void SendSwipeEvent(int a_iTouchIndex);
    // Drops the touch and cancels the button; also how the finger registry takes a finger away.
    void CancelTouch();
    // Editing aids: the id from the name, and the name from the id.
    void AccordTouchLayerIDToName();
    void AccordTouchLayerNameToID();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnableStep();
    void TouchStep();
    // Answers whether the touch ends.
    bool FollowTouch();
    void TrackSwipe();
    void EndStep();
    bool TapStep();
    void BeginStep();
    bool Succeeded() const;
    bool InZone(const glm::vec2& screenPoint) const;
    // Writes currentTouchInfos on a find.
    bool SearchBeginningTouch();
    bool SearchHeldTouch();
    bool Search(bool beginning);
    bool Candidate(ETouchInstigator instigator, int index, const glm::vec2& position);
    void SetSwiping(bool swiping);
    void StopUsingTouch();

    std::string touchSortingLayerName_;
    int touchSortingOrder_ = 0;
    int touchSortingLayerID_ = 0;

    bool touched_ = false;
    TouchInfos currentTouchInfos_;
    int numberOfClick_ = 0;
    float timeSinceLastClick_ = 0;
    bool touchHasBeenCanceled_ = false;
    ETouchEndType touchEndType_ = ETouchEndType::Release;
    bool buttonEnabled_ = false;
    bool useCurrentTouch_ = false;
    bool manageByScheduler_ = false;
    engine::Ref<TouchControllerScheduler> scheduler_;
    bool swiping_ = false;
};

}  // namespace ButtonKit
