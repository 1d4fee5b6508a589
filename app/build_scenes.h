#pragma once
// The build's scene list: every scene the app can load, at its build index.

namespace app {

void RegisterBuildScenes();

}  // namespace app
