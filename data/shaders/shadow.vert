layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;

uniform mat4 uToClip;
uniform vec4 uTiling;

out vec2 vUv;

void main() {
  vUv = aUv * uTiling.xy + uTiling.zw;
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
