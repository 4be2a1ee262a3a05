// A gradient from the fog's colour up to the zenith's, the sun or the moon and stars, and a layer of
// clouds.
#include "view.glsl"

uniform sampler2D uCloudMap;
uniform vec4 uZenith;
uniform vec4 uCloudLight;
uniform vec4 uCloudShade;
uniform vec4 uClouds;  // drift; cover
uniform vec4 uShows;   // sun; moon; stars

in vec3 vDirection;
out vec4 oColor;

float Ramp(float from, float to, float x) { return clamp((x - from) / (to - from), 0.0, 1.0); }

#if NIGHT
// At most one in each cell of a grid over the dome.
float Stars(vec3 direction) {
  vec2 place = direction.xz / (1.0 + abs(direction.y)) * 110.0;
  vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  vec2 offset = fract(place) - 0.2 - 0.6 * chance.xy;
  float brightness = Ramp(0.91, 1.0, chance.z);
  return max(1.0 - dot(offset, offset) * 45.0, 0.0) * brightness * brightness * 1.3;
}

vec3 Moon(vec3 direction, float apart) {
  vec3 seas = sin((direction - uToSun.xyz) * 130.0 + sin(direction.yzx * 210.0));
  float face = 0.92 - 0.07 * (seas.x + seas.y * seas.z);
  return vec3(0.9, 0.9, 0.8) * face * Ramp(0.00052, 0.00046, apart) +
         vec3(0.13, 0.17, 0.26) / (1.0 + apart * 160.0);
}
#endif

void main() {
  vec3 direction = normalize(vDirection);
  float height = max(direction.y, 0.0);
  float apart = 1.0 - dot(direction, uToSun.xyz);
  float aboveHaze = Ramp(0.0, 0.09, height);

  // Red thins out first, which passes through turquoise on the way up.
  float rise = height * height / (height + 0.07);
  vec3 color = mix(uFog.rgb, uZenith.rgb, rise * vec3(1.2, 1.32, 1.25) / (rise + vec3(0.16, 0.27, 0.21)));
  float halo = uShows.x * aboveHaze / (1.0 + apart * 14.0);
  color = mix(color, vec3(1.0, 0.95, 0.8), halo * 0.62);
  color += vec3(1.0, 0.9, 0.66) * (uShows.x * 1.6 / (1.0 + apart * apart * 3e6 + apart * 700.0));
#if NIGHT
  color += (Moon(direction, apart) * uShows.y + Stars(direction) * uShows.z) * aboveHaze;
#endif

#if CLOUDS
  // The layer curves down to the horizon. Where it thins towards the viewer, a cloud shows its lit
  // top; elsewhere, its shaded base.
  vec2 place = direction.xz / (height + 0.26) * 0.125;
  vec2 here = texture(uCloudMap, place + uClouds.xy).rg;
  float nearer = texture(uCloudMap, place * 0.98 + uToSun.xz * 0.003 + uClouds.xy).r;
  float edge = 0.86 - 0.62 * uClouds.z, closed = Ramp(0.8, 1.0, uClouds.z);
  float opacity = max(smoothstep(edge, edge + 0.08, here.r), closed) * aboveHaze;
  float shade = clamp((nearer - here.r) * (2.6 - 2.0 * closed) + (nearer - edge) * 1.7 + 0.1, 0.0, 1.0);
  vec3 cloud = mix(uCloudLight.rgb, uCloudShade.rgb, shade) + vec3(0.16, 0.1, 0.0) * halo;
  color = mix(color, uCloudLight.rgb, Ramp(0.5, 1.0, here.g) * 0.2 * aboveHaze);
  color = mix(color, mix(uFog.rgb, cloud, Ramp(-0.2, 0.25, height)), opacity);
#endif
  // Thick fog climbs the sky, or the hills that it hides would stand out against it.
  float depth = uFog.a * 16.0 / (height + 0.001);
  oColor = vec4(mix(uFog.rgb, color, 1.0 / (1.0 + depth * depth)), 1.0);
}
