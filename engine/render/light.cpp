/*
 * Keeps a process-wide list of enabled lights, which OnEnable and OnDisable maintain and Main
 * scans for the strongest.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light* Light::Main() {
    Light* best = nullptr;
    // The strict comparison lets the light enabled first win a tie.
    for (Light* l : Registry())
        if (!best || l->intensity_ > best->intensity_) best = l;
    return best;
}

Light::~Light() {
    // Without this the registry could keep a dangling pointer.
    OnDisable();
}

void Light::OnEnable() {
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light::OnDisable() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
