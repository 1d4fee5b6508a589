#pragma once
// Puts the challenges into the game's scene while it is being built: the mode and slot templates,
// the challenge manager reading the challenge list, and the list screen inside the screens'
// challenge panel ("Canvas/Challenges").

namespace swishbolt {

void AddChallenges();

}  // namespace swishbolt
