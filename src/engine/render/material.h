// How a surface looks: a shader and its properties. Renderers that share a material change with it.
// Every shader multiplies the vertex colour, `color` and the texture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace boleia {

class Texture;

enum class Shader {
  Diffuse,           // "Mobile/Diffuse": matt, and the cheapest that is lit
  Standard,          // "Standard": with the sun's highlight and the sky's reflection
  Unlit,             // "Unlit"
  Cutout,            // "Cutout": matt, with holes where the opacity is under a half
  Ground,            // "Ground": matt; the texture lies flat on the world, `tiling` times a metre,
                     // and its mid-grey changes nothing. Has a mottle of its own without one
  Water,             // "Water": opaque, with moving ripples of its own; needs no uv
  Mirror,            // "Mirror": shows `reflectionTexture` where it lies on the screen
  Transparent,       // "Transparent/Diffuse"
  Glass,             // "Transparent/Standard": reflects even where it is clear
  UnlitTransparent,  // "Transparent/Unlit"
  Additive,          // "Additive": unlit; adds colour times opacity
  Glow,              // "Glow": the halos of a LampGlow
};

// By the names above; any other is a scene error.
Shader FindShader(std::string_view name);
std::string_view ShaderName(Shader shader);
constexpr bool IsTransparent(Shader shader) { return shader >= Shader::Transparent; }

// Where a material's emission shows.
enum class EmissionMask {
  Everywhere,
  VertexColor,    // times the vertex colour
  ClearVertices,  // times (1 - vertex alpha): lit windows in the same mesh as their walls
};

struct Material {
  Shader shader = Shader::Diffuse;
  Color color = kWhite;              // "_Color", "_TintColor"
  std::shared_ptr<Texture> texture;  // "_MainTex"
  Vec2 tiling{1};
  Vec2 offset{0};
  Color emission = kBlack;  // "_EmissionColor": added whatever the light, times the texture
  EmissionMask emissionMask = EmissionMask::Everywhere;
  float metallic = 0;                          // "_Metallic"
  float glossiness = 0.5f;                     // "_Glossiness"
  std::shared_ptr<Texture> reflectionTexture;  // "_ReflectionTex"
  // 1, 2, 3… wins over a surface in the same plane with a lower one: markings, decals.
  int depthOffset = 0;
  // Lower is drawn first. All that is opaque comes before all that is transparent.
  int order = 0;
  bool twoSided = false;
  // Each pixel takes one layer at most of all such materials: shadows that overlap get no darker.
  bool singleLayer = false;
  bool shinesWhenWet = false;  // asphalt: mirrors the sky and lamps by the environment's wetness
  float fogScale = 1;          // under 1 lets distant hills show through the haze
  std::shared_ptr<Texture> colorMap;  // for Ground: laid by the mesh's uv, under the texture
  std::string name;

  // Properties by name. A float or texture that no shader reads is simply kept.
  bool HasProperty(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetFloat(std::string_view property, float value);
  void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

  std::map<std::string, float, std::less<>> otherFloats;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> otherTextures;
};

// MakeMaterial({.shader = Shader::Standard, .glossiness = 0.8f})
inline std::shared_ptr<Material> MakeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace boleia
