#pragma once
// Touch layer names and their ids, the first key of the controllers' priority: a layer's id is its
// place in the list. The table creates itself on first use, as a scene object named "TouchLayer";
// a second table logs "A singleton can only be instantiated once!" and removes its object. Nothing
// here adds a layer by itself, so until a scene does every name reads -1.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/single_instance.h"

namespace ButtonKit {

class TouchLayer : public engine::SingleInstance<TouchLayer> {
public:
    // -1 for a name that is not a layer.
    static int TouchLayerNameToID(const std::string& name);
    // Empty for an id outside the list.
    static std::string TouchLayerIDToName(int id);
    // Moves (or adds) the name to the top: its id becomes the last.
    static void AddLayerOnTop(const std::string& name);
    // The layers after it move down one place.
    static void RemoveLayer(const std::string& name);

    void OnCreate() override;

private:
    static TouchLayer& Get();
    void Reindex();

    std::unordered_map<std::string, int> touchLayerIDByName;
    std::vector<std::string> touchLayerNames;
};

}  // namespace ButtonKit
