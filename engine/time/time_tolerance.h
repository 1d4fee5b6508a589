#pragma once

namespace engine {

// Frame times are float steps summed in double; a due time this close counts as reached.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
