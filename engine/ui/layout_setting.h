#pragma once
// The layout pass runs its controllers only when something changed since they last settled (see
// UiSystem::UpdateLayout). Whatever a controller or a layout source reads is written through here,
// so that a change counts; transforms, objects and components count by themselves.

#include <utility>

#include "engine/core/scene_changes.h"

namespace engine::ui {

template <class T>
void SetLayoutSetting(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    SceneChanges::Note();
}

}  // namespace engine::ui
