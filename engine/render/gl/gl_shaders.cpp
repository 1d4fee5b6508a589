/*
 * Holds the GLSL text for sprites, lit meshes, the shadow pass and the full-screen passes. The
 * sources lack a #version line, which has to be put in front before they compile. The noise and
 * effect functions are macros of string literals, spliced into the sprite and mesh fragment
 * sources by literal concatenation; NOISE_GLSL must come first because applyEffect calls noise.
 * The v_ variables join a vertex source to its fragment source, so a change of name or type has to
 * be made on both sides, and the layout locations have to agree with the caller's vertex attribute
 * setup.
 */
#include "engine/render/gl/gl_shaders.h"

namespace engine::gl {

// Value noise for the glow flicker and the dissolve pattern.
#define NOISE_GLSL                                                                         \
    "float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }\n" \
    "float noise(vec2 p) {\n"                                                              \
    "    vec2 i = floor(p); vec2 f = fract(p); vec2 u = f * f * (3.0 - 2.0 * f);\n"        \
    "    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x),\n"                        \
    "               mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);\n" \
    "}\n"

// Material effects shared by the sprite and mesh shaders: 1 glow, 2 dissolve.
#define EFFECTS_GLSL                                                                             \
    "uniform int u_effect;\n"                                                                    \
    "uniform float u_time;\n"                                                                    \
    "uniform float u_fireRate;\n"                                                                \
    "uniform vec4 u_fireColor;\n"                                                                \
    "uniform float u_dissolve;\n"                                                                \
    "uniform vec4 u_edgeColor;\n"                                                                \
    "uniform float u_edgeWidth;\n"                                                               \
    "vec4 applyEffect(vec4 col, vec2 p) {\n"                                                     \
    "    if (u_effect == 1) {\n"                                                                 \
    "        float n = noise(p * 3.0 + vec2(0.0, -u_time * 2.5));\n"                             \
    "        float heat = clamp(u_fireRate, 0.0, 1.0) * (0.45 + 0.55 * n);\n"                    \
    "        col.rgb = mix(col.rgb, u_fireColor.rgb, heat) + u_fireColor.rgb * heat * 0.35;\n"   \
    "    } else if (u_effect == 2) {\n"                                                          \
    "        float n = noise(p * 4.0) * 0.75 + noise(p * 11.0) * 0.25;\n"                        \
    "        if (u_dissolve > 0.0 && n < u_dissolve * 1.02) discard;\n"                          \
    "        if (u_dissolve > 0.0 && n < u_dissolve + u_edgeWidth) col.rgb = u_edgeColor.rgb;\n" \
    "    }\n"                                                                                    \
    "    return col;\n"                                                                          \
    "}\n"

// Positions arrive in world space, so there is no model matrix, and the shape parameters travel
// with the vertices, which lets quads of different kinds share one draw call. v_shape and v_extra
// are interpolated, so the corners of a quad must carry equal values. The fragment stage rounds
// the kind for the same reason: 2.9999 still reads as 3.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec4 a_extra;
uniform mat4 u_viewProjection;
out vec2 v_local;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
out vec4 v_extra;
out vec3 v_world;
void main() {
    v_local = a_local;
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_extra = a_extra;
    v_world = a_position;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kSpriteFragment = R"(
in vec2 v_local;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
in vec4 v_extra;
in vec3 v_world;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_maskWrite;
uniform float u_maskCutoff;
out vec4 fragColor;
)" NOISE_GLSL EFFECTS_GLSL R"(
float sdBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float sdEllipse(vec2 p, vec2 b) {
    // Scaled circle distance: exact for circles, close enough at the edge of ellipses.
    return (length(p / b) - 1.0) * min(b.x, b.y);
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                     vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float cover(float d) {
    float w = max(fwidth(d), 1e-6) + v_extra.x;
    return clamp((0.5 * w - d) / w, 0.0, 1.0);
}
void main() {
    int kind = int(v_shape.x + 0.5);
    vec2 b = v_shape.yz;
    vec2 p = v_local;
    vec4 col = v_color * u_color;
    float alpha = 1.0;
    if (kind == 1) {
        alpha = cover(sdBox(p, b, 0.0));
    } else if (kind == 2) {
        alpha = cover(sdBox(p, b, min(v_shape.w, min(b.x, b.y))));
    } else if (kind == 3) {
        alpha = cover(sdEllipse(p, b));
    } else if (kind == 4) {
        vec2 inner = max(b - vec2(v_shape.w), vec2(1e-5));
        alpha = cover(max(sdEllipse(p, b), -sdEllipse(p, inner)));
    } else if (kind == 5) {
        alpha = cover(sdTriangle(p, vec2(-b.x, -b.y), vec2(0.0, b.y), vec2(b.x, -b.y)));
    } else if (kind == 6) {
        col *= texture(u_texture, v_uv);
    } else if (kind == 7) {
        alpha = texture(u_texture, v_uv / vec2(textureSize(u_texture, 0))).a;
    }
    if (v_extra.y < 1.0) {
        float a = atan(p.y, p.x);
        float rel = mod((a - v_extra.z) * v_extra.w, 6.2831853);
        if (rel > v_extra.y * 6.2831853) discard;
    }
    col.a *= alpha;
    if (u_maskWrite == 1) {
        if (col.a < u_maskCutoff) discard;
        fragColor = vec4(1.0);
        return;
    }
    if (col.a <= 0.002) discard;
    fragColor = applyEffect(col, kind >= 1 && kind <= 6 ? p / max(max(b.x, b.y), 1e-5) * 2.0 : v_world.xy);
}
)";

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform mat4 u_lightViewProjection;
uniform float u_squash;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_lightPos;
out vec3 v_object;
void main() {
    vec3 p = a_position;
    p.y *= 1.0 - u_squash;
    vec4 world = u_model * vec4(p, 1.0);
    v_world = world.xyz;
    v_object = a_position;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_lightPos = u_lightViewProjection * world;
    gl_Position = u_viewProjection * world;
}
)";

// u_lightDirection points the way the light travels, hence the minus signs, and must have unit
// length because it is not normalised here. shadowFactor averages nine depth comparisons: with 6
// of 9 lit and a strength of 0.5 it returns about 0.83. Points outside the shadow map count as
// lit, and the bias grows at grazing angles to keep surfaces from shadowing themselves. Effects
// run after lighting and fog, so glow and edge colours are not dimmed by either. The shadow
// sampler states its precision because ES gives that type no default.
const char* const kMeshFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_lightPos;
in vec3 v_object;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform int u_hasTexture;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform int u_shadow;
uniform float u_shadowStrength;
uniform highp sampler2DShadow u_shadowMap;
uniform int u_fog;
uniform float u_fogStart;
uniform float u_fogEnd;
uniform vec4 u_fogColor;
uniform vec3 u_cameraPosition;
uniform int u_transparent;
out vec4 fragColor;
)" NOISE_GLSL EFFECTS_GLSL R"(
float shadowFactor(vec3 n) {
    vec3 c = v_lightPos.xyz / v_lightPos.w * 0.5 + 0.5;
    if (c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float bias = max(0.0025 * (1.0 - dot(n, -u_lightDirection)), 0.0008);
    vec2 texel = 1.0 / vec2(textureSize(u_shadowMap, 0));
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += texture(u_shadowMap, vec3(c.xy + vec2(float(x), float(y)) * texel, c.z - bias));
    return mix(1.0 - u_shadowStrength, 1.0, lit / 9.0);
}
void main() {
    vec4 col = u_color * v_color;
    if (u_hasTexture == 1) col *= texture(u_texture, v_uv);
    if (u_lit == 1) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, -u_lightDirection), 0.0);
        float s = (u_shadow == 1 && diffuse > 0.0) ? shadowFactor(n) : 1.0;
        col.rgb *= u_ambient + u_lightColor * diffuse * s;
    }
    if (u_fog == 1) {
        float d = length(v_world - u_cameraPosition);
        float f = clamp((u_fogEnd - d) / max(u_fogEnd - u_fogStart, 1e-4), 0.0, 1.0);
        col.rgb = mix(u_fogColor.rgb, col.rgb, f);
    }
    col = applyEffect(col, v_object.xy + v_object.zz * 0.5);
    if (u_transparent == 0) col.a = 1.0;
    fragColor = col;
}
)";

// Repeats the squash and model transform of kMeshVertex, so the stored depth matches the mesh as
// drawn; the two must change together, or shadows come away from their casters. The position keeps
// location 0 as there, so the same vertex layout serves both passes.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
uniform float u_squash;
void main() {
    vec3 p = a_position;
    p.y *= 1.0 - u_squash;
    gl_Position = u_lightViewProjection * u_model * vec4(p, 1.0);
}
)";

// Depth is written without help from the shader, so the colour is a plain constant and no material
// uniforms are needed.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Takes its corners from gl_VertexID, so the caller draws three vertices and supplies no
// attributes. Ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and
// (-1,3) in clip space. After clipping, v_uv runs from 0 to 1 across the viewport, with 0 at the
// bottom left.
const char* const kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
    // One triangle that covers the viewport.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The exponent bends the gradient: halfway up, a value of 1 mixes both colours equally, while 2
// gives t = 0.25 and leaves more of the bottom colour. Its lower limit of 0.01 matters at the
// bottom edge, where pow(0, 0) is undefined.
const char* const kSkyFragment = R"(
in vec2 v_uv;
uniform vec4 u_top;
uniform vec4 u_bottom;
uniform float u_exponent;
out vec4 fragColor;
void main() {
    float t = pow(clamp(v_uv.y, 0.0, 1.0), max(u_exponent, 0.01));
    fragColor = vec4(mix(u_bottom.rgb, u_top.rgb, t), 1.0);
}
)";

// Each fragment samples the centre of its cell, so a whole cell shows one colour. The min keeps a
// cut-off last cell inside the view: at width 100 and pixel size 8, the rightmost cell has its
// centre at 12.5 * 8 = 100, which is pulled back to 99.5. Without it, the lookup would reach
// texels beyond the copied viewport.
const char* const kPixelateFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 u_viewSize;
uniform vec2 u_textureSize;
uniform float u_pixelSize;
out vec4 fragColor;
void main() {
    // The copy holds the viewport at its lower-left corner.
    float s = max(u_pixelSize, 1.0);
    vec2 cell = min((floor(v_uv * u_viewSize / s) + 0.5) * s, u_viewSize - 0.5);
    fragColor = texture(u_texture, cell / u_textureSize);
}
)";

// The texture may be larger than the view, so the UV is scaled to the used part: a view 400 wide
// in a texture 512 wide ends at 0.78125.
const char* const kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 u_viewSize;
uniform vec2 u_textureSize;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_uv * u_viewSize / u_textureSize); }
)";

}  // namespace engine::gl
