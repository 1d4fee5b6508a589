#pragma once
// An older kind of challenge row, "Challenge n" on a background coloured by difficulty; the list
// screen does not use it.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace swishbolt {

class ChallengeUI;

class ChallengeUIButton : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::ui::Image> background;
        engine::Ref<engine::ui::Text> challengeText;
        std::vector<engine::Color> difficultyColors;
    };
    EditorReferences references;

    void SetUI(ChallengeUI* screen) { ui_ = screen; }
    void SetIndex(int id);
    // A difficulty with no colour is logged and leaves the background as it is.
    void SetDifficulty(int difficulty);
    void CALLBACK_BUTTON_OnClick() {}

    int ChallengeIndex() const { return challengeIndex_; }

private:
    engine::Ref<ChallengeUI> ui_;
    int challengeIndex_ = 0;
};

}  // namespace swishbolt
