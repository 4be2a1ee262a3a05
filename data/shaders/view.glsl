// What holds for everything that one camera draws. Positions are in the world's axes, from the eye.
layout(std140) uniform View {
  mat4 uEyeToClip;
  mat4 uEyeToShadow;
  vec4 uFog;  // colour; log2 of what shows through a metre
  vec4 uToSun;
  vec4 uSunColor;
  vec4 uAmbientLevel;  // on a wall
  vec4 uAmbientTilt;   // what facing up adds
  vec4 uReflectedZenith;
  vec4 uReflectedHorizon;
  vec4 uReflectedGround;
  vec4 uShadow;  // strength; a texel of the map; lift off the surface, metres; 1 / reach
};
