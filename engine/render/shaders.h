/*
 * Supplies the GLSL for drawing models, shadow depths and flat visuals. The model's vertex stage
 * keeps the sun's part of the light apart from the rest, so that its fragment stage can scale that
 * part by the shadow map. FINISHED must be defined for both model stages or neither, since one
 * writes `uvAndOpacity` and the other reads it. The texts have no #version line, so one must go in
 * front for `layout` to compile.
 */
#pragma once

#include <string_view>

/// The renderer's GLSL. Light is worked out for each vertex, and a pixel only chooses between the lit and the shaded
/// colour: that is what keeps a machine without a graphics card quick.
namespace engine::shaders {

// A matrix takes one location for each column, so `placement` fills 5 to 8 and `paints` 9 to 12.
// The cross products keep normals at right angles to the surface under uneven scale: with x
// doubled, (1, 1, 0) becomes (1, 2, 0) before it is normalized. A paint byte of 2 arrives as 2 /
// 255, rounds back to 2 and picks the second column of `paints`.
inline constexpr std::string_view kModelVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 paintAndGlow;
layout(location = 5) in mat4x3 placement;
layout(location = 9) in mat4 paints;
layout(location = 13) in vec4 tint;

uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, toEye;
uniform vec4 sun, sky, ground;
uniform float shadowLift;

out vec3 shaded, sunlight, shadowPoint;
#ifdef FINISHED
uniform vec4 mapping;
uniform float grey;
out vec3 uvAndOpacity;
#endif

void main() {
  vec3 world = placement * vec4(position, 1.0);
  vec3 x = placement[0], y = placement[1], z = placement[2];
  vec3 facing = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal);
  gl_Position = worldToClip * vec4(world, 1.0);

  vec4 paint = vec4(equal(vec4(round(paintAndGlow.x * 255.0)), vec4(1.0, 2.0, 3.0, 4.0)));
  vec4 surface = color * tint * (paintAndGlow.x > 0.0 ? paints * paint : vec4(1.0));
#ifdef FINISHED
  surface.rgb = mix(surface.rgb, vec3(dot(surface.rgb, vec3(0.3, 0.55, 0.15))), grey);
  uvAndOpacity = vec3(uv * mapping.xy + mapping.zw, surface.a);
#endif

  float glow = paintAndGlow.y;
  float sunShare = max(dot(facing, toSun), 0.0);
  float upright = 1.0 - facing.y * facing.y;
  float sheen = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), 14.0) * upright;
  vec3 ambient = mix(ground.rgb, sky.rgb, facing.y * 0.5 + 0.5);
  ambient *= 1.0 + 0.16 * max(dot(facing, toEye), 0.0) * upright;  // Faces and fronts are never gloomy.
  // Shade keeps the colour rich, as light that has bounced between toys would, instead of turning it grey.
  vec3 rich = surface.rgb * mix(surface.rgb, vec3(1.0), 0.86);
  shaded = mix(rich * ambient, surface.rgb, glow);
  sunlight = (surface.rgb * sun.rgb + (surface.rgb - rich) * ambient + sheen * 0.2) * sunShare * (1.0 - glow);

  // Looked up a little off the surface, so that nothing shadows itself.
  shadowPoint = (worldToShadow * vec4(world + (facing + toSun * 0.5) * shadowLift, 1.0)).xyz * 0.5 + 0.5;
}
)";

// Averaging four lookups softens the edge: if three pass fully and one fails, `lit` is 0.75. With
// FINISHED the result is already multiplied by opacity, so blending must not do that again.
// `picture` must be premultiplied too: half-clear white then gives a factor of 1, not 1.5.
inline constexpr std::string_view kModelFragment = R"(
uniform sampler2DShadow shadowMap;
uniform float shadowSpread;

in vec3 shaded, sunlight, shadowPoint;
#ifdef FINISHED
uniform sampler2D picture;
in vec3 uvAndOpacity;
#endif
out vec4 result;

float Reaches(float x, float y) { return textureLod(shadowMap, shadowPoint + vec3(x, y, 0.0) * shadowSpread, 0.0); }

void main() {
  float lit = (Reaches(-1.0, -0.4) + Reaches(0.4, -1.0) + Reaches(1.0, 0.4) + Reaches(-0.4, 1.0)) * 0.25;
  result = vec4(shaded + sunlight * lit, 1.0);
#ifdef FINISHED
  // A texture is printed on the surface: where it is clear, the surface's own colour shows.
  vec4 print = texture(picture, uvAndOpacity.xy);
  result = vec4(result.rgb * (print.rgb + 1.0 - print.a), 1.0) * uvAndOpacity.z;
#endif
}
)";

// Uses the model stage's locations for these two attributes, so the same vertex layout can feed
// both.
inline constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 5) in mat4x3 placement;
uniform mat4 worldToClip;

void main() { gl_Position = worldToClip * vec4(placement * vec4(position, 1.0), 1.0); }
)";

// Depth is written without any code here.
inline constexpr std::string_view kShadowFragment = "void main() {}";

// Premultiplies the colour: white at alpha 0.5 goes on as 0.5 in all four channels.
inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
out vec4 tint;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  place = uv;
  tint = vec4(color.rgb * color.a, color.a);
}
)";

inline constexpr std::string_view kFlatFragment = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 tint;
out vec4 result;

void main() { result = texture(picture, place) * tint; }
)";

}  // namespace engine::shaders
