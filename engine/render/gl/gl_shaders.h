#pragma once
// GLSL sources of the fixed shader set, written to the subset shared by GLSL 330 core and 300 es;
// the program compiler puts the #version line (and the ES precision) in front.

namespace engine::gl {

extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kFullScreenVertex;
extern const char* const kSkyFragment;
extern const char* const kPixelateFragment;
extern const char* const kCopyFragment;

}  // namespace engine::gl
