#pragma once
// The court every mode plays on: side walls (the inner pair wraps the ball), the floor that reports
// the ball and the roof.

namespace engine {
class Object;
}

namespace swishbolt {

class Walls;

constexpr float kCourtFloorY = -7.05f;
constexpr float kCourtRoofY = 11.5f;
constexpr float kCourtWidth = 40;

// Builds the court under `root`; returns its walls for the mode's references.
Walls* BuildCourt(engine::Object* root);

}  // namespace swishbolt
