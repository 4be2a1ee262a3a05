// What the top right corner shows, the graphics presets, and small pieces of interface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace boleia {

class Button;
class Image;
class Light;
class Text;

// Neither the mode nor the preset is stored.
class A_MenuController : public Component {
 public:
  Ref<Object> Configs;
  Ref<Object> MiniMapa, FPS, TextoKM2;
  Ref<Object> TextoKMH, ValorKMH;
  Ref<Object> Gasolina, ImagemGasolina, Sono, ImagemSono, Dinheiro;
  Ref<Button> Pause;
  Ref<Button> DesativaGPSAtivaKM, DesativaKMAtivaFPS, DesativaFpsAtivaGps;  // each to the next mode
  Ref<Button> AtivaKMDesativaGPS, AtivaFPSDesativaKM;  // shown with the speed, and with the fuel
  Ref<Object> ParticulaAgua;
  std::vector<Ref<Object>> WheelWater;
  Ref<Light> LuzMapa;
  std::vector<std::shared_ptr<Material>> PistasMolhada;

  void DesativarGPS();  // to the speed
  void DesativarKM();   // to fuel, sleep and money
  void DesativarFPS();  // to the minimap
  void Configuracao() { Configs->SetActive(true); }

  void VeryLow() { Preset(0); }
  void Low() { Preset(1); }
  void Medium() { Preset(2); }
  void High() { Preset(3); }
  void Ultra() { Preset(5); }
  void VeryUltra() { Preset(6); }

  void OnFirstFrame() override;

 private:
  void ShowMinimap(bool shown);
  void ShowSpeed(bool shown);
  void ShowFuel(bool shown);
  void Preset(int level);
};

// Types out the text beside it, once.
class AnimText : public Component {
 public:
  Ref<Text> txt;
  std::string story;

  void OnCreate() override;

 private:
  Routine PlayText(std::string text);
};

// Leaves the display as the only limit on the frame rate.
class ApllicationSet : public Component {
 public:
  void OnCreate() override;
};

// On a trigger: shows an image while the player is inside.
class AtivarImagemEntrar : public Component {
 public:
  Ref<Image> BotaoSair;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace boleia
