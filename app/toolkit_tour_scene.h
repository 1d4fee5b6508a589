#pragma once
// "ToolkitTour": the presentation kits at work in one screen.

namespace app {

void BuildToolkitTourScene();

}  // namespace app
