#pragma once
// The challenge modes by the name the challenge list uses, and where each one's template is registered.

#include <array>
#include <string>
#include <string_view>

namespace swishbolt {

inline constexpr std::array<std::string_view, 14> kChallengeModeNames{
    "NormalLike", "NormalLikeWithoutMult",    "NoPerfectNoPoint", "PerfectOrDie", "ChaosHoops",
    "CrazyHoop",  "DeadlyRoofBottom",         "MovingHoops",      "ReverseDunk",  "RevertedCamera",
    "MeteorJam",  "MeteorJamWithMovingHoops", "ColoredHoops",     "CutTheRope",
};

bool IsChallengeModeName(std::string_view name);
// "swishbolt/modes/<name>".
std::string ModeTemplatePath(std::string_view name);

}  // namespace swishbolt
