#pragma once
// The launcher's night-sky background.

namespace engine {
class Object;
}

namespace launcher {

// Fills the parent.
engine::Object* Backdrop(engine::Object* parent);

}  // namespace launcher
