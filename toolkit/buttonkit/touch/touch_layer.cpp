/*
 * Keeps an ordered list of names and a map from each name back to its place, rebuilt after every
 * edit. The static functions reach both through Get, which makes the table when there is none.
 * Controllers store the id they looked up and are not told of edits here, so layers belong in the
 * table before controllers start.
 */
#include "toolkit/buttonkit/touch/touch_layer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace ButtonKit {

void TouchLayer::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

TouchLayer& TouchLayer::Get() {
    if (TouchLayer* layer = Instance()) return *layer;
    TouchLayer* made = engine::Object::Create("TouchLayer")->AddComponent<TouchLayer>();
    // Made while a scene is being built, its creation hook comes later: it claims the slot now.
    made->ClaimInstance(engine::kFirstWinsWarned);
    return *made;
}

int TouchLayer::TouchLayerNameToID(const std::string& name) {
    const TouchLayer& layer = Get();
    auto it = layer.touchLayerIDByName.find(name);
    return it == layer.touchLayerIDByName.end() ? -1 : it->second;
}

std::string TouchLayer::TouchLayerIDToName(int id) {
    const TouchLayer& layer = Get();
    if (id < 0 || id >= static_cast<int>(layer.touchLayerNames.size())) return {};
    return layer.touchLayerNames[id];
}

// Erasing first keeps names unique. With A, B, C, adding A gives B, C, A, so the ids become B 0, C
// 1 and A 2.
void TouchLayer::AddLayerOnTop(const std::string& name) {
    TouchLayer& layer = Get();
    std::erase(layer.touchLayerNames, name);
    layer.touchLayerNames.push_back(name);
    layer.Reindex();
}

void TouchLayer::RemoveLayer(const std::string& name) {
    TouchLayer& layer = Get();
    std::erase(layer.touchLayerNames, name);
    layer.Reindex();
}

void TouchLayer::Reindex() {
    // Cleared first, otherwise a removed name would keep its old id.
    touchLayerIDByName.clear();
    for (int i = 0; i < static_cast<int>(touchLayerNames.size()); ++i) touchLayerIDByName[touchLayerNames[i]] = i;
}

}  // namespace ButtonKit
