/*
 * Logs enabling and disabling through two separate components, so an object reports only the
 * change whose component it carries; both build their text with DescribeComponent.
 */
#include "toolkit/editorkit/debug_when_enabled_or_disabled.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace EditorKit {

std::string DescribeComponent(const engine::Component& component) {
    return component.object().Name() + " (" + component.TypeName() + ")";
}

void Debug_WhenEnabled::OnEnable() {
    engine::Log::Info("On Enable : " + DescribeComponent(*this));
}

void Debug_WhenDisabled::OnDisable() {
    engine::Log::Info("On Disable : " + DescribeComponent(*this));
}

}  // namespace EditorKit
