#pragma once
// The labels of the score, the best score and the money, and the switch that shows an object only
// once a best score exists. Each follows its count's event from when it is made (the best-score
// ones from their first frame) until it is destroyed, and shows the count again when enabled.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace coilrun::GameFramework::SimpleGame {

// The score in decimal; with hideZeroScore the text is off until the score is above 0.
class ScoreCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textComponent;
    bool hideZeroScore = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show();
    int token_ = 0;
};

class BestScoreCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textComponent;

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show();
    bool started_ = false;
    int token_ = 0;
};

class MoneyCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textComponent;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show();
    int token_ = 0;
};

// activationRoot is active exactly when a best score above 0 is stored, applied on the first frame
// and whenever this component is enabled again.
class ActivateOnlyWhenHaveABestScore : public engine::Component {
public:
    engine::Ref<engine::Object> activationRoot;

    void OnStart() override;
    void OnEnable() override;

private:
    void Apply();
    bool started_ = false;
};

}  // namespace coilrun::GameFramework::SimpleGame
