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
  result = vColor * vec4(texel.rgb * texel.a, texel.a);
#else
  result = vColor;
#endif
}
