// A frame should cost only the components that use it.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace boleia {
namespace {

struct Idle : Component {};

void FrameWithIdleComponents(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(); ++i) engine.scene.Add("Idle").Add<Idle>();
  engine.Run(0.1f);
  for (auto _ : state) engine.Run(1.0f / 60);
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(10000);

}  // namespace
}  // namespace boleia
