// Plain colour, or cut out by the glyph ATLAS, or tinting a PICTURE.
in vec2 vUv;
in vec4 vColor;

uniform sampler2D source;

out vec4 result;

void main() {
#if defined(ATLAS)
  result = vColor * texture(source, vUv).r;
#elif defined(PICTURE)
  vec4 texel = texture(source, vUv);
  // The max keeps this off the software rasteriser's 8-bit path, which loses the opacity.
  result = vColor * vec4(texel.rgb, 1.0) * max(texel.a, 0.0);
#else
  result = vColor;
#endif
}
