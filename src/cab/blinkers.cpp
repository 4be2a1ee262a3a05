/*
 * Runs two blinkers and a brake light from keys or from a followed vehicle. SistPiscas must go
 * first in the frame: it settles both flags and moves the shared count on, and Blink then reads
 * them.
 */
#include "cab/blinkers.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

void Luzes::OnFirstFrame() {
  LigDeslPiscaDir = LigDeslPiscaEsq = false;
  EstaNoCarro = true;
}

void Luzes::OnFrame() {
  if (!EstaNoCarro) return;
  SistPiscas();
  PiscaEsquerdo();
  PiscaDireito();
  SistLuzes();
}

void Luzes::SistPiscas() {
  if (Contagem >= Tempo) Contagem = 0;
  const auto toggle = [this](Key key, bool& own, bool& other) {
    if (!engine().input.onScreen.KeyPressed(key)) return;
    Contagem = 0;
    own = !own;
    other = false;
  };
  toggle(Key::Q, LigDeslPiscaEsq, LigDeslPiscaDir);
  toggle(Key::E, LigDeslPiscaDir, LigDeslPiscaEsq);
  if (follows) {
    LigDeslPiscaEsq = follows->leftBlinkersOn;
    LigDeslPiscaDir = follows->rightBlinkersOn;
  }
  if (LigDeslPiscaEsq || LigDeslPiscaDir) ++Contagem;
}

void Luzes::Blink(Object& light, bool on) const {
  const int darkFrames = Tempo / 2;
  // With Tempo at 50, counts 1 to 25 are dark and 26 to 49 lit. At 50 the lamp is dark again, and
  // the next frame starts over at 1.
  light.SetActive(on && Contagem > darkFrames && Contagem < Tempo);
}

void Luzes::SistLuzes() {
  LuzFreio->SetActive(engine().input.onScreen.KeyHeld(Key::S) || (follows && follows->isBraking));
}

}  // namespace boleia
