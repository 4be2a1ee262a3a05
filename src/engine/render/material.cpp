/*
 * Maps names to shaders and to the fields of a material. The field finders return a pointer that
 * the public methods test, read or write through, so a name is matched in one place for both const
 * and mutable use. An unknown name is an error for a shader or a colour, but makes a new entry for
 * a float or a texture.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include <array>

#include "engine/scene/ref.h"

namespace boleia {
namespace {

// In the order of Shader.
constexpr std::array<std::string_view, 12> kShaderNames{"Mobile/Diffuse",
                                                        "Standard",
                                                        "Unlit",
                                                        "Cutout",
                                                        "Ground",
                                                        "Water",
                                                        "Mirror",
                                                        "Transparent/Diffuse",
                                                        "Transparent/Standard",
                                                        "Transparent/Unlit",
                                                        "Additive",
                                                        "Glow"};

// Each finds a property's field, const or not; null if there is none.
auto* ColorField(auto& material, std::string_view property) {
  // Two names for one field: setting either changes what the other finds.
  if (property == "_Color" || property == "_TintColor") return &material.color;
  return property == "_EmissionColor" ? &material.emission : nullptr;
}

auto* FloatField(auto& material, std::string_view property) {
  if (property == "_Metallic") return &material.metallic;
  if (property == "_Glossiness") return &material.glossiness;
  const auto found = material.otherFloats.find(property);
  return found == material.otherFloats.end() ? nullptr : &found->second;
}

auto* TextureField(auto& material, std::string_view property) {
  if (property == "_MainTex") return &material.texture;
  if (property == "_ReflectionTex") return &material.reflectionTexture;
  const auto found = material.otherTextures.find(property);
  return found == material.otherTextures.end() ? nullptr : &found->second;
}

// Throws before the caller has written anything, so a failed SetColor leaves the material as it
// was.
auto& Existing(auto* field, std::string_view property) {
  if (!field) throw SceneError(fmt::format("the material has no property '{}'", property));
  return *field;
}

}  // namespace

Shader FindShader(std::string_view name) {
  const auto found = std::find(kShaderNames.begin(), kShaderNames.end(), name);
  if (found == kShaderNames.end()) throw SceneError(fmt::format("there is no shader '{}'", name));
  // The position in the table is the enum's value: "Cutout" stands at 3, as Shader::Cutout does. A
  // shader added to one must go in the same place in the other.
  return static_cast<Shader>(found - kShaderNames.begin());
}

std::string_view ShaderName(Shader shader) { return kShaderNames[static_cast<size_t>(shader)]; }

bool Material::HasProperty(std::string_view property) const {
  // The field is there in every material, but counts as a property for a mirror alone; SetTexture
  // writes it whatever the shader.
  if (property == "_ReflectionTex") return shader == Shader::Mirror;
  // This asks whether the field exists, not whether it is filled: "_MainTex" is found even while
  // the texture is null.
  return ColorField(*this, property) || FloatField(*this, property) ||
         TextureField(*this, property);
}

void Material::SetColor(std::string_view property, Color value) {
  Existing(ColorField(*this, property), property) = value;
}

void Material::SetFloat(std::string_view property, float value) {
  float* field = FloatField(*this, property);
  (field ? *field : otherFloats[std::string(property)]) = value;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
  // A null texture under a new name still makes an entry, and HasProperty then finds it.
  auto* field = TextureField(*this, property);
  (field ? *field : otherTextures[std::string(property)]) = std::move(value);
}

}  // namespace boleia
