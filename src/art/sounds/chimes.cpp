/*
 * Makes two short clips that do not loop: a struck click, and four rising notes 0.1 s apart, each
 * with a fainter overtone.
 */
#include "art/sounds/chimes.h"

#include "art/sounds/synth.h"

namespace boleia {

Clip MakeTick() {
  return Synth::Once(0.07f).Ring(0, 1250, 0.009f).Burst(0, 0.002f, 0.5f).Finish(0.5f);
}

Clip MakePrizeChime() {
  Synth chime = Synth::Once(1.6f);
  float at = 0;
  for (const float hz : {523.3f, 659.3f, 784.0f, 1046.5f}) {
    chime.Ring(at, hz, 0.3f).Ring(at, 3 * hz, 0.1f, 0.25f);
    at += 0.1f;
  }
  return chime.Finish(0.55f);
}

}  // namespace boleia
