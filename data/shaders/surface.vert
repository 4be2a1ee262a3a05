#define VARYING out
#include "surface.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uEmissionMask;  // weights of the vertex colour, of 1 and of the vertex alpha

// Spreads a corner of a halo, in front of the lamp's housing. Far halos shrink slowly.
vec3 Halo(vec3 lamp, float radius) {
  float distance = length(lamp);
  vec3 away = lamp / distance;
  vec3 right = normalize(vec3(away.z, 0.0, -away.x) + 1e-5);
  vec2 corner = (aUv * 2.0 - 1.0) * radius * (1.0 + distance * 0.004);
  return lamp - away * min(radius, distance * 0.5) + right * corner.x + cross(away, right) * corner.y;
}

void main() {
  vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
#if GLOW
  position = Halo(position, aNormal.x);
#endif
  gl_Position = uEyeToClip * vec4(position, 1.0);

  vec3 albedo = aColor.rgb * uColor.rgb;
  vColor = uEmission.rgb * (aColor.rgb * uEmissionMask.x + uEmissionMask.y + aColor.a * uEmissionMask.z);
#if LIT
  vec3 normal = uNormalMatrix * aNormal;
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
  vec3 sunlit = albedo * uSunColor.rgb * max(dot(normal, uToSun.xyz), 0.0);
  // The slight lean tells apart the faces that the sun doesn't reach.
  float lean = 1.0 + 0.07 * (normal.x * uToSun.z - normal.z * uToSun.x);
  vColor += albedo * (uAmbientLevel.rgb * lean + uAmbientTilt.rgb * normal.y) + sunlit;
#else
  vColor += albedo;
#endif

#if !FLAT_MAPPED
  vClear = Clear(position);
#endif
#if HAS_ALPHA
  vAlpha = aColor.a * uColor.a;
#endif
#if HAS_UV
  vUv = aUv * uTiling.xy + uTiling.zw;
#endif
#if COLOR_MAP
  vMapUv = aUv;
#endif
#if MIRROR
  vScreen = vec3((gl_Position.xy + gl_Position.w) * 0.5, gl_Position.w);
#endif
#if PIXEL_POSITION
  vPosition = position;
#endif
#if PIXEL_NORMAL
  vNormal = normal;
  vAlbedo = albedo;
#endif
#if SHADOWS > 0
  vSunlit = sunlit;
  vShadow = (uEyeToShadow * vec4(position + normal * uShadow.z, 1.0)).xyz;
#endif
}
