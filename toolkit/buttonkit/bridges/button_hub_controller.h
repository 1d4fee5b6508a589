#pragma once
// Merges several Buttons into one: the controlled button is down while at least one input button
// is down. It goes down with the first input that goes down and, when the last one goes up, is
// released (a click) or, when that last one was cancelled, cancelled.
//
// Input changes are ignored while the hub is off (its own component or object, or the controlled
// button's, disabled or inactive); the state is settled again when the hub is created and each time
// the controlled button is enabled.

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/button/button.h"

namespace ButtonKit {

class ButtonHubController : public engine::Component {
public:
    engine::Ref<Button> controlledButton;
    std::vector<engine::Ref<Button>> inputButtons;

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool Deactivated() const;
    void UpdateState(bool canceled);

    engine::Ref<Button> controlled_;
    int enableToken_ = 0;
    std::vector<std::pair<engine::Ref<Button>, int>> inputTokens_;
};

}  // namespace ButtonKit
