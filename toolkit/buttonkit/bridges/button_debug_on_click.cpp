/*
 * Subscribes to the click of the Button beside it when created and writes an info line for each
 * one.
 */
#include "toolkit/buttonkit/bridges/button_debug_on_click.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/editorkit/debug_when_enabled_or_disabled.h"

namespace ButtonKit {

void Button_Debug_OnClick::OnCreate() {
    button_ = object().GetComponent<Button>();
    if (Button* b = button_.get())
        token_ = b->onClick.AddListener(*this, [this] {
            engine::Log::Info("On Click : " + EditorKit::DescribeComponent(*this));
        });
}

void Button_Debug_OnClick::OnDestroy() {
    // The reference is tested again, as the button may have gone first.
    if (Button* b = button_.get()) b->onClick.RemoveListener(token_);
}

}  // namespace ButtonKit
