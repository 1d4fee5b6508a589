#pragma once

namespace app {

// A small scene that exercises objects, routines, input and the preference store.
void BuildDemoScene();

}  // namespace app
