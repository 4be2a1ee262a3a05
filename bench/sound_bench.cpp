// Making a truck's sounds, which the first scene with a vehicle waits for.
#include <benchmark/benchmark.h>

#include "art/sounds/vehicle_noises.h"
#include "art/sounds/vehicle_voice.h"

namespace boleia {
namespace {

void SynthesiseVehicleSounds(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Synthesise(EngineVoice{}));
    benchmark::DoNotOptimize(Synthesise(HornVoice{}));
    for (const NamedSound& sound : VehicleNoises()) benchmark::DoNotOptimize(sound.make());
  }
}
BENCHMARK(SynthesiseVehicleSounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boleia
