#pragma once
// The endless up-and-down ride of a hoop: from where it stands to one height, to the other and back,
// along straight lines at constant speed, one loop in a random 1 to 2 s, the first height picked at
// even odds.

#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace swishbolt {

engine::Tween StartVerticalLoop(engine::Transform& hoop, float lowY, float highY);

}  // namespace swishbolt
