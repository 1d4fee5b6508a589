#pragma once

namespace app {

// A small scene that exercises objects, routines and delayed calls.
void BuildDemoScene();

}  // namespace app
