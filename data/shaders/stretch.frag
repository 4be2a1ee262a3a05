// Keep this a bare copy: the software rasteriser knows one when it sees it, and takes a short cut.
uniform sampler2D uTexture;

in vec2 vUv;
out vec4 oColor;

void main() { oColor = texture(uTexture, vUv); }
