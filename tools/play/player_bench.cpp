// Times whole frames of the running game.
#include <chrono>

#include "engine/render/graphics.h"
#include "play/autopilot.h"
#include "play/player.h"

namespace boleia {
namespace {

using Steady = std::chrono::steady_clock;

float MillisecondsSince(Steady::time_point start) {
  return std::chrono::duration<float, std::milli>(Steady::now() - start).count();
}

// Sorts the caller's vector in place and must not get an empty one, as size() - 1 would wrap. Of
// 60 values a share of 0.5 takes index 30, the upper of the two middle ones; the min keeps a share
// of 1 inside the vector.
template <class T>
T Percentile(std::vector<T>& values, float share) {
  std::ranges::sort(values);
  return values[std::min(static_cast<size_t>(values.size() * share), values.size() - 1)];
}

}  // namespace

BenchResult Player::Bench(float seconds, const std::string& towards) {
  std::optional<Autopilot> pilot;
  if (!towards.empty()) pilot.emplace(*this, Find(towards));
  // What a scene's first picture uploads belongs to its loading.
  engine.Draw();
  engine.graphics.Finish();

  std::vector<float> frameMs, updateMs;
  std::vector<int> triangles, drawCalls;
  // At least one frame, however short the time, because Percentile needs a value.
  for (long frames = std::max(std::lround(seconds / frameSeconds), 1L); frames > 0; --frames) {
    // The pilot steers before the clock starts, so its own work stays out of the figures. Once it
    // is done it is dropped, and the remaining frames are timed without it.
    if (pilot && !pilot->Step()) pilot.reset();
    const Steady::time_point start = Steady::now();
    engine.Update(frameSeconds);
    updateMs.push_back(MillisecondsSince(start));
    engine.Draw();
    engine.graphics.Finish();
    engine.EndFrame();
    frameMs.push_back(MillisecondsSince(start));
    triangles.push_back(engine.graphics.Stats().triangles);
    drawCalls.push_back(engine.graphics.Stats().drawCalls);
  }
  return {Percentile(frameMs, 0.5f), Percentile(frameMs, 0.99f), Percentile(updateMs, 0.5f),
          Percentile(triangles, 0.5f), Percentile(drawCalls, 0.5f)};
}

}  // namespace boleia
