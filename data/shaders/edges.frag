// Smooths stair steps by blurring along each edge, and leaves every other pixel as it is.
uniform sampler2D uTexture;
uniform vec4 uSize;  // of a pixel in uv; the last pixel

in vec2 vUv;
out vec4 oColor;

const vec3 kBrightness = vec3(0.4, 0.45, 0.15);

float BrightnessAt(vec2 offset) {
  vec2 pixel = clamp(gl_FragCoord.xy + offset, vec2(0.0), uSize.zw);
  return dot(texelFetch(uTexture, ivec2(pixel), 0).rgb, kBrightness);
}

void main() {
  float northEast = BrightnessAt(vec2(1.0, 1.0)), southWest = BrightnessAt(vec2(-1.0, -1.0));
  float here = BrightnessAt(vec2(0.0));
  if (abs(northEast - here) + abs(southWest - here) < 0.08) discard;

  float rising = northEast - southWest;
  float falling = BrightnessAt(vec2(-1.0, 1.0)) - BrightnessAt(vec2(1.0, -1.0));
  vec2 along = vec2(rising + falling, falling - rising);
  // The nearer an edge is to level or upright, the longer its steps.
  along /= max(abs(along.x), abs(along.y)) + 0.02;
  along *= (1.5 - min(abs(along.x), abs(along.y))) * uSize.xy;
  oColor = (textureLod(uTexture, vUv + along, 0.0) + textureLod(uTexture, vUv - along, 0.0)) * 0.5;
  oColor.a = 0.6;
}
