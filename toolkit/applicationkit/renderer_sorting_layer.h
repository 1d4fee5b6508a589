#pragma once
// Puts the renderer of its object on a sorting layer, at an order in it, when created, unless the
// game is paused then (reading the pause builds the pause clock when there is none).

#include <string>

#include "engine/core/component.h"

namespace ApplicationKit {

class RendererSortingLayer : public engine::Component {
public:
    std::string sortingLayerName = "Default";
    int orderInLayer = 0;

    void OnCreate() override;
};

}  // namespace ApplicationKit
