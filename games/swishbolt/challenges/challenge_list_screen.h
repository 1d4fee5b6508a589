#pragma once
// Builds the challenge list inside the screens' challenge panel: the progress bar and count, the
// scrolling list of slots and the description pop-up, with the ChallengeUI that drives them.

namespace engine {
class Object;
}

namespace swishbolt {

class ChallengeUI;

inline constexpr const char* kChallengeSlotTemplate = "swishbolt/ChallengeSlot";

// Registers (or registers again) the slot template.
void RegisterChallengeSlotTemplate();
// Adds the list to `panel` (a full-screen panel of the canvas holding a card 300 x 440 with its title
// at the top and its close button at the bottom) and returns its screen component.
ChallengeUI* BuildChallengeList(engine::Object* panel);

}  // namespace swishbolt
