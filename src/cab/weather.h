// The cab's four weather buttons. Each sets the whole look, whatever it was; none is remembered.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace boleia {

class AudioSource;
class Light;
struct Material;

class Weather : public Component {
 public:
  struct Mode {
    bool night = false, rain = false;
  };

  Ref<Object> Chuva, VidroMolhado, ParticulaAgua;  // rain, drops on the windscreen, spray
  Ref<Object> PistaMolhada, PistaSeca;
  Ref<Object> ReflectionProbeDIA, ReflectionProbeChuva, ReflectionProbeNOITE;
  Ref<Object> LuzesNoite;  // with the next, on in all but the sun
  Ref<Light> LuzExterna;
  Ref<Light> LDia, LNoite, LChuva;
  Ref<AudioSource> SomDia, SomNoite;
  std::shared_ptr<Material> Agua, AguaAmarelada;
  Color DiaFog, ChuvaFog, NoiteFog;
  std::shared_ptr<Material> FarolChao, FarolVeiculo;  // the headlamps' pool of light, and lenses
  Color Desligado, Ligado;
  Event<Mode> changed;

  void AtivouSol() { Set({}); }
  void AtivouChuva() { Set({.rain = true}); }
  void AtivouNoite() { Set({.night = true}); }
  void AtivouNoiteChuva() { Set({.night = true, .rain = true}); }
  void AtivaSombra();
  void DesativaSombra();

  void OnFirstFrame() override { SetMaterials(true); }

 private:
  void Set(Mode mode);
  void SetAir(Mode mode);
  void SetMaterials(bool sunny);
};

}  // namespace boleia
