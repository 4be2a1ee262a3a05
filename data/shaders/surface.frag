#define VARYING in
#include "surface.glsl"

uniform sampler2D uTexture;
uniform sampler2D uColorMap;
uniform vec4 uFinish;  // metallic; glossiness; sharpness of highlights; seconds

out vec4 oColor;

// Schlick's stand-in for a power.
float Highlight(float cosine) {
  cosine = clamp(cosine, 0.0, 1.0);
  float lobe = cosine / (uFinish.z - uFinish.z * cosine + cosine);
  return lobe * lobe;
}

#if LAMPS > 0
#include "lamps.glsl"
#endif

#if SHADOWS > 0
uniform sampler2DShadow uShadowMap;

float Shade() {
#if SHADOWS == 1
  float lit = texture(uShadowMap, vShadow);
#else
  vec3 a = vec3(0.9, 0.35, 0.0) * uShadow.y, b = vec3(-a.y, a.x, 0.0);
  float lit = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                      texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#endif
  vec2 fromCentre = abs(vShadow.xy * 2.0 - 1.0);
  float edge = max(max(fromCentre.x, fromCentre.y), length(vPosition) * uShadow.w);
  return (1.0 - lit) * uShadow.x * clamp((1.0 - edge) * 6.0, 0.0, 1.0);
}
#endif

vec3 Surroundings(float height) {
  vec3 sky = mix(uReflectedHorizon.rgb, uReflectedZenith.rgb, clamp(height * 2.0, 0.0, 1.0));
  return mix(uReflectedGround.rgb, sky, clamp(height * 9.0 + 1.0, 0.0, 1.0));
}

vec4 Filtered(vec2 uv) {
#if ANISOTROPIC
  // Four sharper samples along the longer side of the pixel's footprint.
  vec2 size = vec2(textureSize(uTexture, 0)), dx = dFdx(uv), dy = dFdy(uv);
  float across = length(dx * size), down = length(dy * size);
  vec2 stride = (across > down ? dx : dy) / 4.0;
  float level = log2(max(max(min(across, down), max(across, down) / 4.0), 1.0));
  vec4 sum = vec4(0.0);
  for (int i = 0; i < 4; ++i) sum += textureLod(uTexture, uv + stride * (float(i) - 1.5), level);
  return sum / 4.0;
#else
  return texture(uTexture, uv);
#endif
}

vec4 Texel() {
#if GLOW
  vec2 fromCentre = vUv * 2.0 - 1.0;
  float squared = dot(fromCentre, fromCentre);
  float rim = max(1.0 - squared, 0.0);
  return vec4(1.0, 1.0, 1.0, 1.3 * rim * rim / (1.0 + 14.0 * squared));
#elif TEXTURED == 0 || WATER == 1
  return vec4(1.0);
#elif GROUND
  return vec4(Filtered(vPosition.xz * uTiling.xy + uTiling.zw).rgb * 2.0, 1.0);
#elif MIRROR
  return textureProj(uTexture, vScreen);
#else
  return Filtered(vUv);
#endif
}

#if PIXEL_NORMAL
vec3 Normal() {
#if WATER
  vec2 uv = vPosition.xz * uTiling.xy + uTiling.zw;
  vec2 slope = texture(uTexture, uv + uFinish.w * vec2(0.011, 0.006)).rg -
               texture(uTexture, uv.yx * 2.0 - uFinish.w * vec2(0.013, 0.02)).rg;
  return normalize(vec3(slope.x, 3.2, slope.y));
#elif SHINY
  return normalize(vNormal);
#else
  return vNormal;
#endif
}
#endif

void main() {
  vec4 texel = Texel();
#if COLOR_MAP
  texel.rgb *= texture(uColorMap, vMapUv).rgb;
#endif
  vec3 color = vColor;
  float alpha = 1.0, sun = 1.0;
#if HAS_ALPHA
  alpha = vAlpha * texel.a;
#endif
#if CUTOUT
  if (alpha < 0.5) discard;
  alpha = 1.0;
#endif
#if SHADOWS > 0
  float shade = Shade();
  sun -= shade;
  color -= vSunlit * shade;
#endif

#if PIXEL_NORMAL
  vec3 normal = Normal(), reflected = normal, glint = vec3(0.0);
#endif
#if SHINY
  vec3 away = normalize(vPosition);
  reflected = reflect(away, normal);
#if WATER
  reflected.y = abs(reflected.y);  // ripples show the sky, never the ground
#endif
#endif
#if LAMPS > 0
  vec3 light = vec3(0.0);
  AddLamps(normal, reflected, light, glint);
  color += vAlbedo * light;
#endif
  color *= texel.rgb * alpha;

#if SHINY
  float metallic = uFinish.x, gloss = uFinish.y * uFinish.y;
  float grazing = 1.0 - abs(dot(away, normal));
  grazing *= grazing;
  float fresnel = gloss * (0.1 + 0.6 * grazing * grazing);
  vec3 surroundings = Surroundings(reflected.y);
  color = mix(color, vAlbedo * texel.rgb * surroundings * (1.35 * alpha), metallic * 0.6);
  glint += uSunColor.rgb * (sun * Highlight(dot(reflected, uToSun.xyz)));
  color = mix(color, surroundings, fresnel) + glint * gloss;
  alpha = mix(alpha, 1.0, fresnel);
#endif

#if FLAT_MAPPED
  float clear = Clear(vPosition);
#else
  float clear = vClear;
#endif
  // Premultiplied, so that one way of blending serves glass, smoke and light.
#if ADDITIVE
  oColor = vec4(color * clear, 0.0);
#else
  oColor = vec4(mix(uFog.rgb * alpha, color, clear), alpha);
#endif
}
