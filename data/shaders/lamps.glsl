// Point and spot lights. Three entries each: the place and 1 / range²; the colour; and the cone, as
// a plane on which the direction to the lamp is 0 at the rim and 1 in the core.
uniform vec4 uLamps[LAMPS * 3];

// Adds what falls on a surface, and what glints from it along `reflected`.
void AddLamps(vec3 normal, vec3 reflected, inout vec3 light, inout vec3 glint) {
  for (int i = 0; i < LAMPS * 3; i += 3) {
    vec3 toLamp = uLamps[i].xyz - vPosition;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float reach = squared * uLamps[i].w;
    float cone = clamp(dot(toLamp, uLamps[i + 2].xyz) + uLamps[i + 2].w, 0.0, 1.0);
    float strength = max(1.0 - reach, 0.0) / (1.0 + 4.0 * reach) * cone * cone;
    // Wrapped, so that headlamps light the road that they only graze.
    light += uLamps[i + 1].rgb * (strength * clamp(dot(normal, toLamp) + 0.55, 0.0, 1.0));
#if SHINY
    glint += uLamps[i + 1].rgb * (strength * Highlight(dot(reflected, toLamp)));
#endif
  }
  light /= 1.0 + 0.35 * light;
}
