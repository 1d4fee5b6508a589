#pragma once
// The animatable properties of the render components, registered with PropertyRegistry.

namespace engine {

void RegisterRenderProperties();

}  // namespace engine
