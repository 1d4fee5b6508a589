/*
 * Static front for the one UiSystem. The queries look it up with Find and fall back to a fixed
 * answer when there is none, while the setters go through Get and write to whatever system that
 * returns. Pointer questions are passed on to the system's pointer tracker, point queries to its
 * raycast.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

bool EventSystem::IsPointerOverUI() {
    UiSystem* system = UiSystem::Find();
    return system && system->Pointers().AnyOverUI();
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    UiSystem* system = UiSystem::Find();
    return system && system->Pointers().IsOverUI(pointerId);
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    UiSystem* system = UiSystem::Find();
    return system ? system->Raycast(screenPoint) : std::vector<RaycastResult>{};
}

int EventSystem::HitCount(glm::vec2 screenPoint) {
    // Builds the whole result list just to count it, so a caller that needs both should call
    // RaycastAll once.
    return static_cast<int>(RaycastAll(screenPoint).size());
}

const PointerEventData* EventSystem::Pointer(int pointerId) {
    UiSystem* system = UiSystem::Find();
    return system ? system->Pointers().Find(pointerId) : nullptr;
}

bool EventSystem::Enabled() {
    UiSystem* system = UiSystem::Find();
    // Without a UI system events count as enabled, unlike the other yes-or-no queries here, which
    // then answer false.
    return !system || system->EventsEnabled();
}

void EventSystem::SetEnabled(bool on) {
    UiSystem::Get().SetEventsEnabled(on);
}

float EventSystem::PixelDragThreshold() {
    UiSystem* system = UiSystem::Find();
    return system ? system->Pointers().DragThreshold() : 10.0f;
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    UiSystem::Get().Pointers().SetDragThreshold(pixels);
}

Object* EventSystem::CurrentSelected() {
    UiSystem* system = UiSystem::Find();
    return system ? system->Selected() : nullptr;
}

void EventSystem::SetSelected(Object* object) {
    UiSystem::Get().SetSelected(object);
}

}  // namespace engine::ui
