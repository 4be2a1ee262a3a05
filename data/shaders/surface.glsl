// What both stages of the surface shader share. The renderer sets each feature to 0 or 1, LAMPS to a
// count and SHADOWS to 0, 1 (hard) or 2 (soft). Whatever can be is worked out per vertex. The vertex
// stage is told only what changes its outputs, so it tests the features through the macros below.
#include "view.glsl"

// Ground and water have triangles too large for fog per vertex.
#define FLAT_MAPPED (GROUND == 1 || WATER == 1)
#define PIXEL_NORMAL (SHINY == 1 || LAMPS > 0)
#define PIXEL_POSITION (PIXEL_NORMAL || FLAT_MAPPED || SHADOWS > 0)
#define HAS_ALPHA (BLENDED == 1 || CUTOUT == 1)
#define HAS_UV ((TEXTURED == 1 && MIRROR == 0 && !FLAT_MAPPED) || GLOW == 1)

uniform vec4 uEmission;  // colour; scale of the fog
uniform vec4 uTiling;    // scale; offset

VARYING vec3 vColor;  // with all the light that is known per vertex
#if !FLAT_MAPPED
VARYING float vClear;  // what shows through the fog
#endif
#if HAS_ALPHA
VARYING float vAlpha;
#endif
#if HAS_UV
VARYING vec2 vUv;
#endif
#if COLOR_MAP
VARYING vec2 vMapUv;
#endif
#if MIRROR
VARYING vec3 vScreen;
#endif
#if PIXEL_POSITION
VARYING vec3 vPosition;
#endif
#if PIXEL_NORMAL
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif
#if SHADOWS > 0
VARYING vec3 vSunlit;  // the share of vColor that a shadow takes away
VARYING vec3 vShadow;
#endif

float Clear(vec3 position) { return exp2(length(position) * uFog.a * uEmission.a); }
