// What both stages of the surface shader share. The renderer sets each feature to 0 or 1, LAMPS to a
// count and SHADOWS to 0, 1 (hard) or 2 (soft). Whatever can be is worked out per vertex.
//
// One vertex stage serves every variant that differs only in its pixels, so what passes between the
// stages hangs on what it is given alone: LIT, GLOW, MIRROR, SHADOWS and these two.
//   FLAT_MAPPED   ground and water, whose triangles are too large for fog per vertex
//   PIXEL_NORMAL  lamps or highlights need the normal at each pixel
#include "view.glsl"

#define PIXEL_POSITION (PIXEL_NORMAL || FLAT_MAPPED || SHADOWS > 0)

uniform vec4 uEmission;  // colour; scale of the fog
uniform vec4 uTiling;    // scale; offset

VARYING vec3 vColor;  // with all the light that is known per vertex
#if !FLAT_MAPPED
VARYING float vClear;  // what shows through the fog
#endif
VARYING float vAlpha;
VARYING vec2 vUv;
VARYING vec2 vMapUv;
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
