#pragma once
// The axes of 2D and 3D vectors by name.

namespace UtilitiesKit {

enum class E2DSpaceAxis { X = 0, Y = 1 };
enum class E3DSpaceAxis { X = 0, Y = 1, Z = 2 };

}  // namespace UtilitiesKit
