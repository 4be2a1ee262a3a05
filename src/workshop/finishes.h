// Dirt, washing and reflections. They change materials, and so all that shares them; nothing is
// stored.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;

// A trigger that gives the wheels of the truck and of two trailers new textures.
class WheelZone : public Component {
 public:
  bool ToDentro = false;  // the player has been here
  std::shared_ptr<Material> Roda, RodaCarreta, RodaCarreta2;

  virtual void MudaTextura() = 0;
  void OnTriggerEnter(Collider& other) override;
};

class Sujeira_Roda : public WheelZone {
 public:
  std::shared_ptr<Texture> RodaSuja, RodaSujaCarreta, RodaSujaCarreta2;

  void MudaTextura() override;
};

class Limpa_Roda : public WheelZone {
 public:
  std::shared_ptr<Texture> RodaLimpa, RodaLimpaCarreta, RodaLimpaCarreta2;

  void MudaTextura() override;
};

// Every scene starts with clean wheels.
class Rodas_Limpas : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> RodaLimpa;  // one for each of MatLimpa
  std::vector<std::shared_ptr<Material>> MatLimpa;

  void OnFirstFrame() override;
};

// Switches a material's reflections, which start off.
class TrocaShader : public Component {
 public:
  std::shared_ptr<Material> Base;
  Ref<Object> SliderReflexos;  // shown while they are on
  Ref<Button> AtivaReflexos, DesativaReflexos;

  void TrocaReflexos() { Reflect(true); }
  void TrocaDiffuse() { Reflect(false); }
  void OnFirstFrame() override;

 private:
  void Reflect(bool on);

  Shader shaderStandard = FindShader("Standard"), shaderDiffuse = FindShader("Mobile/Diffuse");
};

// Takes the reflections off the paint of vehicles on show.
class ShaderMENU : public Component {
 public:
  std::vector<std::shared_ptr<Material>> Skin;

  void OnFirstFrame() override;

 private:
  Shader shaderDiffuse = FindShader("Mobile/Diffuse");
};

}  // namespace boleia
