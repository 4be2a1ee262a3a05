// A drawn frame of the road world at each quality level.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "scenes/catalog.h"

namespace boleia {
namespace {

void DrawnFrameAtQuality(benchmark::State& state) {
  Engine engine;
  InstallGame(engine);
  engine.scene.LoadNow("drive-1");
  engine.Run(1);
  engine.graphics.SetQualityLevel(static_cast<int>(state.range()));
  // One untimed frame at the new level, so that work done only on its first drawing stays out of
  // the figures.
  engine.Draw();
  for (auto _ : state) {
    engine.Draw();
    // Makes each iteration include completing the drawing, not just asking for it.
    engine.graphics.Finish();
  }
  // These describe the last frame drawn, not a sum over the iterations.
  state.counters["triangles"] = engine.graphics.Stats().triangles;
  state.counters["draws"] = engine.graphics.Stats().drawCalls;
}
BENCHMARK(DrawnFrameAtQuality)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace boleia
