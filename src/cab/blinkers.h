// The blinkers and brake light of a truck, a trailer or the HUD's tell-tales.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class ZorvVehicleController;

// Blinkers on Q and E, and a brake light on S. Both blink in step: one count serves them.
class Luzes : public Component {
 public:
  int Tempo = 50;  // frames in a blink
  Ref<Object> LuzPiscaEsq, LuzPiscaDir, LuzFreio;
  bool LigDeslPiscaDir = false, LigDeslPiscaEsq = false;
  float Contagem = 0;  // frames into this blink
  bool EstaNoCarro = false;
  // Optional. Its blinkers also cancel themselves and answer to buttons, and have the last word;
  // its brakes, on any control, light the brake light too.
  Ref<ZorvVehicleController> follows;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SistPiscas();
  void SistLuzes();
  void PiscaEsquerdo() const { Blink(*LuzPiscaEsq, LigDeslPiscaEsq); }
  void PiscaDireito() const { Blink(*LuzPiscaDir, LigDeslPiscaDir); }
  void Blink(Object& light, bool on) const;
};

// On a trailer: its lamps, following whichever vehicle tows it.
class LuzesCarreta : public Luzes {};

}  // namespace boleia
