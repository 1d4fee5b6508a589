#pragma once
// Every built game, registered in one call: the list is generated from the folders under games/.

namespace games {

// Adds each game's scenes to the build's scene list and its entry to the launcher's registry.
void RegisterAll();

}  // namespace games
