#pragma once
// A challenge: the button of the challenge grid and the rules of its course, filled in by the
// challenge list, with its completion stored per view (normal and mirrored).

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "games/skyhoop/bases/multiton.h"
#include "games/skyhoop/challenges/abstract_hoop.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace skyhoop {

class Challenge : public Multiton<Challenge> {
public:
    enum class MirrorMode : int { None, Horizontal, Vertical, Both };
    enum class Condition : int { Equal, Greater };
    enum class Difficulty : int { Easy, Medium, Hard };

    static constexpr const char* kDefaultSaveId = "default_save_id";
    static constexpr const char* kDefaultDescription = "ERROR_CHALLENGE";
    static const std::array<engine::Color, 3> difficultyColors;
    static constexpr engine::Color whiteColor{0.9569f, 0.9569f, 0.9569f, 1};
    // Stored states.
    static constexpr int kAbsent = -2, kAnnounced = -1, kTried = 0, kComplete = 1, kMirrorComplete = 2,
                         kBothComplete = 3;

    void OnCreate() override;
    std::string Name() const override { return completeName; }

    void Reset();
    void AddHoop(AbstractHoop hoop) { abstractHoops.push_back(std::move(hoop)); }
    const std::deque<AbstractHoop>& hoops() const { return abstractHoops; }
    int GetHoopCount() const { return static_cast<int>(abstractHoops.size()); }
    void TriggerAbstractHoop(const AbstractHoop& hoop);
    bool CannotWinCondition(int swishes, int notSwishes) const;
    int GetSwishesNeeded() const { return swishAmount; }
    bool IsSwishChallenge() const { return swishAmount > 0; }
    bool IsEqualSwish() const { return testCondition == Condition::Equal; }
    bool IsComplete() const { return complete; }
    bool IsMirrorComplete() const { return mirrorComplete; }
    // Records a win of the view the grid shows.
    void Complete();
    // Reads the stored state and paints the button.
    void Load();
    void SetCompleted();
    void SetNotCompleted();
    void ToggleMirror(bool mirror);
    bool HasBeenAnounced() const;
    void SetAnounced();
    bool HasBeenTried() const;
    void SetTried();
    void Select();
    int StoredState() const;
    const std::string& SaveId() const { return saveID; }

    static int GetCompleteAmount();
    static int GetMirrorCompleteAmount();

    // The mirror toggle of the challenge grid.
    static bool IsMirrorView() { return mirrorView_; }
    static void SetMirrorView(bool mirror) { mirrorView_ = mirror; }
    // What a press of a challenge button opens; the screens set it.
    static inline std::function<void(Challenge&)> onSelect;

    // Rules, as the list sets them.
    std::string saveID = kDefaultSaveId;
    std::string description = kDefaultDescription;
    bool hasContinue = false;
    float finishDistance = 9;
    Condition testCondition = Condition::Greater;
    int swishAmount = 0;
    bool pixel = false;
    bool narrow = false;
    bool gravityCentered = false;
    bool flapCentered = false;
    bool invisible = false;
    MirrorMode mirror = MirrorMode::None;
    float defaultGravity = -40;
    float defaultFlapForce = 12;
    float defaultScrollSpeed = 4;
    float defaultTimeScale = 1;
    // Live values of the current run, copied from the defaults by Reset and changed by hoop triggers.
    float gravity = -40;
    float flapForce = 12;
    float scrollSpeed = 4;
    float timeScale = 1;
    Difficulty difficulty = Difficulty::Easy;

    engine::ui::Image* BaseImage() const;
    engine::ui::Text* NumberText() const;
    engine::ui::Image* NewPin() const;

private:
    void Store(int state);

    std::string completeName;
    std::deque<AbstractHoop> abstractHoops;
    bool complete = false;
    bool mirrorComplete = false;
    engine::Ref<engine::ui::Image> baseImage;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> numberText;
    engine::Ref<engine::ui::Image> newPin;

    static inline bool mirrorView_ = false;
};

}  // namespace skyhoop
