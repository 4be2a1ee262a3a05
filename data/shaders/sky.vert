layout(location = 0) in vec3 aPosition;

uniform mat3 uScreenToDirection;

out vec3 vDirection;

void main() {
  vDirection = uScreenToDirection * aPosition;
  gl_Position = vec4(aPosition, 1.0);
}
