/*
 * Makes two loops, a fan from filtered noise and a tune from tables. In the tune, reeds, drum and
 * triangle are separate layers on one grid of sixteenths, mixed at the end and filtered together.
 */
#include "art/sounds/cab_noises.h"

#include <array>
#include <cmath>

#include "art/sounds/synth.h"

namespace boleia::sounds {
namespace {

constexpr float kSixteenth = 0.15f;  // s
constexpr size_t kBar = 8;           // sixteenths
// Semitones above the key note; one that is repeated is held.
// clang-format off
constexpr std::array kMelody{
  0, 4, 7, 7, 10, 10, 9, 7,   9, 9, 7, 4, 7, 7, 7, 7,   5, 9, 12, 12, 10, 9, 7, 5,   7, 7, 4, 0, 4, 4, 4, 4,
  0, 4, 7, 7, 12, 12, 10, 9,  10, 10, 9, 7, 9, 9, 5, 5,  7, 10, 9, 7, 5, 4, 2, -2,   0, 0, 4, 2, 0, 0, 0, 0,
};
// clang-format on
constexpr std::array kRoots{0, 0, 5, 0, 0, 5, -2, 0};  // of each bar

float Hz(int semitones) { return 293.66f * std::exp2(static_cast<float>(semitones) / 12); }

}  // namespace

Clip CabFan() { return Synth::Loop(2).Noise().LowPass(900).Finish(0.2f); }

Clip RadioTune() {
  Synth band = Synth::Loop(kSixteenth * kMelody.size());
  Synth reeds = band.Layer(), drum = band.Layer(), triangle = band.Layer();
  const auto note = [](float seconds) {
    // Tone also asks for the moment at the loop's very end, where the index comes to about 64; the
    // remainder leads back to the first note.
    return Hz(kMelody[static_cast<size_t>(seconds / kSixteenth) % kMelody.size()]);
  };
  reeds.Tone(note, 0.7f).Tone([&](float seconds) { return note(seconds) * 1.006f; }, 0.7f, 0.6f);
  for (size_t i = 0; i < kMelody.size(); ++i) {
    const float at = kSixteenth * static_cast<float>(i);
    // Strikes on sixteenths 0, 3 and 6 of a bar, an octave below its root.
    if (i % kBar % 3 == 0) drum.Ring(at, Hz(kRoots[i / kBar] - 12), 0.16f);
    triangle.Ring(at, 4200, i % 4 == 2 ? 0.08f : 0.015f);
  }
  return band.Mix(reeds, 0.1f).Mix(drum, 0.1f).Mix(triangle, 0.02f).LowPass(3500).Finish(0.3f);
}

}  // namespace boleia::sounds
