#pragma once
// A marker that scenes put on an object; it does nothing.

#include "engine/core/component.h"

namespace helper {

class ZeroRootObject : public engine::Component {};

}  // namespace helper
