#pragma once
// One row of the challenge list: the challenge's number and title on a button coloured by its
// difficulty, brighter once completed. Its button opens the challenge's pop-up.

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace swishbolt {

class ChallengeUI;
class CustomButton;
class SwishboltChallenge;
class TextThick;

class ChallengeSlot : public engine::Component {
public:
    struct ColorPattern {
        engine::Color text = engine::Color::White();
        engine::Color textShadow1 = engine::Color::White();
        engine::Color textShadow2 = engine::Color::White();
        engine::Color button = engine::Color::White();
        engine::Color buttonShadow = engine::Color::White();
    };

    struct EditorReferences {
        engine::Ref<TextThick> indexText;
        // The slot's text and its two shadow copies.
        engine::Ref<engine::ui::Text> text1;
        engine::Ref<engine::ui::Text> text2;
        engine::Ref<engine::ui::Text> text3;
        // The button and its shadow.
        engine::Ref<engine::ui::Image> buttonImage1;
        engine::Ref<engine::ui::Image> buttonImage2;
        ColorPattern easyColorPattern;
        ColorPattern mediumColorPattern;
        ColorPattern hardColorPattern;
        ColorPattern easyColorPatternCompleted;
        ColorPattern mediumColorPatternCompleted;
        ColorPattern hardColorPatternCompleted;
        engine::Ref<CustomButton> customButton;
    };
    EditorReferences references;

    engine::Ref<SwishboltChallenge> challenge;
    // 0-based position in the list.
    int buttonIndex = 0;
    engine::Ref<ChallengeUI> ui;

    void Init(SwishboltChallenge* c, int slotIndex);
    // Shows the number and picks the colours by difficulty and completion.
    void RefreshSlot();
    void SetColorPattern(const ColorPattern& pattern);
    void CALLBACK_BUTTON_OnClickChallenge();
};

}  // namespace swishbolt
