/*
 * Binds a grid button to the rules of one course, applies hoop triggers to the run's live values,
 * and keeps the completion state. Two flags in memory, one per view, are combined into a single
 * stored number under saveID: Load splits that number into the flags and Complete writes it back.
 * The list must therefore have set saveID before Load runs, and Load must run before a win is
 * recorded, or the stored win of the other view would be overwritten.
 */
#include "games/skyhoop/challenges/challenge.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/data/data.h"
#include "games/skyhoop/state/app.h"

namespace skyhoop {

// Indexed by the number of the Difficulty value, so the order must match Easy, Medium, Hard.
const std::array<engine::Color, 3> Challenge::difficultyColors{
    engine::Color{0.4667f, 0.9137f, 0.3098f, 1},
    engine::Color{0.9059f, 0.6118f, 0.1294f, 1},
    engine::Color{0.9098f, 0.2196f, 0.2196f, 1},
};

void Challenge::OnCreate() {
    engine::Object& o = object();
    baseImage = o.GetComponent<engine::ui::Image>();
    button = o.GetComponent<engine::ui::Button>();
    engine::Transform& t = transform();
    if (t.ChildCount() > 0) numberText = t.GetChild(0)->object().GetComponent<engine::ui::Text>();
    // With exactly three children the pin is the last one, index 2; otherwise it is index 1. A
    // button with a single child fails the check below and has no pin, which is why later uses of
    // newPin test it first.
    int pin = t.ChildCount() == 3 ? 2 : 1;
    if (t.ChildCount() > pin) newPin = t.GetChild(pin)->object().GetComponent<engine::ui::Image>();
    if (button)
        button->Clicked().AddListener(*this, [self = engine::Ref<Challenge>(this)] {
            if (self) self->Select();
        });
    // Set before the base class's OnCreate, so Name() already gives the full name there. An object
    // named "7" becomes "Challenge 7", the form the list parser looks up.
    completeName = "Challenge " + o.Name();
    Multiton<Challenge>::OnCreate();
}

engine::ui::Image* Challenge::BaseImage() const {
    return baseImage.get();
}
engine::ui::Text* Challenge::NumberText() const {
    return numberText.get();
}
engine::ui::Image* Challenge::NewPin() const {
    return newPin.get();
}

void Challenge::Reset() {
    gravity = defaultGravity;
    flapForce = defaultFlapForce;
    scrollSpeed = defaultScrollSpeed;
    timeScale = defaultTimeScale;
}

// Triggers run in list order, so the last of two with the same name wins; an unknown name changes
// nothing.
void Challenge::TriggerAbstractHoop(const AbstractHoop& hoop) {
    for (const ChallengeVolatileProperty& trigger : hoop.GetTriggers()) {
        if (trigger.name.empty()) continue;
        if (trigger.name == "gravity") {
            gravity = trigger.value;
            // Gravity goes to the physics engine at once, whereas flapForce and scrollSpeed are
            // just stored here.
            engine::Physics2D::SetGravity({0, trigger.value});
        } else if (trigger.name == "flapForce") {
            flapForce = trigger.value;
        } else if (trigger.name == "scrollSpeed") {
            scrollSpeed = trigger.value;
        } else if (trigger.name == "timeScale") {
            timeScale = trigger.value;
            // Outside of play the new scale is kept in the field alone, so a trigger can't restart
            // a clock that another state has stopped.
            if (App::GetState() == App::State::Playing) engine::Time::SetTimeScale(trigger.value);
        }
    }
}

bool Challenge::CannotWinCondition(int swishes, int notSwishes) const {
    if (testCondition == Condition::Equal && swishes > swishAmount) return true;
    // With 10 hoops and 3 swishes needed, 7 plain passes can be spared; the 8th gives 7 < 8 and
    // the challenge is lost. Under Equal, one swish too many loses as well.
    return GetHoopCount() - swishAmount < notSwishes;
}

int Challenge::StoredState() const {
    return Data::LoadInt(saveID, kAbsent);
}

void Challenge::Store(int state) {
    Data::SaveInt(saveID, state);
}

void Challenge::Complete() {
    if (IsMirrorView()) {
        if (!mirrorComplete) {
            mirrorComplete = true;
            // The stored number covers both views: a mirror win alone gives 2, and together with
            // an earlier normal win it gives 3.
            Store(complete ? kBothComplete : kMirrorComplete);
        }
    } else if (!complete) {
        complete = true;
        Store(mirrorComplete ? kBothComplete : kComplete);
    }
    SetCompleted();
}

void Challenge::Load() {
    int state = StoredState();
    if (state == kBothComplete) {
        complete = mirrorComplete = true;
        SetCompleted();
    } else if (state == kMirrorComplete) {
        mirrorComplete = true;
        // A win in the mirrored view alone leaves the button painted as open, because Load paints
        // the normal view; ToggleMirror repaints it for the other.
        SetNotCompleted();
    } else if (state == kComplete) {
        complete = true;
        SetCompleted();
    } else {
        SetNotCompleted();
    }
    // Negative states are absent (-2) and announced (-1), so the pin shows until the challenge has
    // been tried.
    if (newPin) newPin->object().SetActive(state < 0);
}

void Challenge::SetCompleted() {
    if (baseImage) baseImage->SetColor(difficultyColors[static_cast<int>(difficulty)]);
    if (numberText) numberText->SetColor(whiteColor);
}

void Challenge::SetNotCompleted() {
    if (baseImage) baseImage->SetColor(whiteColor);
    if (numberText) numberText->SetColor(difficultyColors[static_cast<int>(difficulty)]);
}

void Challenge::ToggleMirror(bool mirrored) {
    if (mirrored ? mirrorComplete : complete)
        SetCompleted();
    else
        SetNotCompleted();
}

bool Challenge::HasBeenAnounced() const {
    // The states are ordered, so a tried or completed challenge also counts as announced.
    return StoredState() >= kAnnounced;
}

void Challenge::SetAnounced() {
    if (!Data::HasKey(saveID)) Store(kAnnounced);
}

bool Challenge::HasBeenTried() const {
    return StoredState() >= kTried;
}

void Challenge::SetTried() {
    // An absent key reads as -1 here, so both absent and announced become tried, while the
    // completed states 1 to 3 are left alone.
    if (Data::LoadInt(saveID, kAnnounced) < 0) Store(kTried);
    if (newPin) newPin->object().SetActive(false);
}

void Challenge::Select() {
    if (onSelect)
        onSelect(*this);
    else
        engine::Log::Warning("Challenge: nothing opens " + completeName);
}

// Counts the flags in memory, so a challenge whose Load has not run adds nothing, whatever is
// stored for it.
int Challenge::GetCompleteAmount() {
    int n = 0;
    for (Challenge* c : Enumerate()) n += c->complete ? 1 : 0;
    return n;
}

int Challenge::GetMirrorCompleteAmount() {
    int n = 0;
    for (Challenge* c : Enumerate()) n += c->mirrorComplete ? 1 : 0;
    return n;
}

}  // namespace skyhoop
