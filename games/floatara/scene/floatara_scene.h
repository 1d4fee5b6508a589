#pragma once
// Builds the scene "FloataraGame": camera, backdrop, balloon, shield, spawner with the authored
// sections, the controllers, the canvas and the music.

namespace floatara {

void BuildScene();

}  // namespace floatara
