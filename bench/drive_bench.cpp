// Whole frames of the game at its busiest: towing through the largest town, in traffic. The figures
// are the counters, which are those of the scripted player's `bench`.
#include <benchmark/benchmark.h>

#include <ctime>

#include "cab/weather.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "map/map.h"
#include "play/player.h"
#include "scenes/scenery/scenery.h"
#include "scenes/world/world.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kSeconds = 10;

void HitchInTown(Player& player) {
  const auto tap = [&](const char* widget) {
    player.Wait(0.5f);
    player.Tap(widget);
  };
  tap("Garagem");
  player.Place("SiteEmpresaNovaAlvorada");
  tap("EmpNovaAlvoradaEscavadeiraEmpMarimba");
  player.SetKey(Key::S, true);
  player.WaitUntil([&] { return player.Sees("CorrigePos"); }, 10);
  player.SetKey(Key::S, false);
  player.Tap("CorrigePos");
  player.Wait(0.5f);
  player.Place("StartNovaAlvorada");
}

void Default(Player&) {}
void FullResolution(Player& player) { player.engine.graphics.viewSize.reset(); }
void LowestQuality(Player& player) { player.engine.graphics.SetQualityLevel(0); }

void CabOnARainyNight(Player& player) {
  player.engine.scene.Find<Weather>()->AtivouNoiteChuva();
  player.Press(Key::C);
  player.Vehicle()->lowLightOn = true;
}

// A second copy of all the land, roads and scenery, with their colliders, beside the first. Scenery
// is drawn where it was placed, so the copy is also hidden, by the last test that culling makes.
void TwiceTheMap(Player& player) {
  constexpr int kUnseenLayer = 31;
  Scene& scene = player.engine.scene;
  const size_t first = scene.Objects().size();
  BuildWorld(scene);
  AddScenery(scene, player.engine.Shared<Map>());
  for (size_t i = first; i < scene.Objects().size(); ++i) {
    Object& object = *scene.Objects()[i];
    object.layer = kUnseenLayer;
    if (!object.Parent()) object.SetPosition({2 * Land::kLimit + 100, 0, 0});
  }
  for (Camera* camera : scene.FindAll<Camera>(Search::IncludeInactive)) {
    camera->layers &= ~LayerBit(kUnseenLayer);
  }
}

void Town(benchmark::State& state, void (*change)(Player&)) {
  Player player;
  player.LoadScene("drive-2");
  HitchInTown(player);
  change(player);
  player.Wait(3);
  player.Bench(0);
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    const BenchResult result = player.Bench(kSeconds, "SiteEmpresaMarimba");
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters = {{"frame_ms", result.frameMs},
                      {"frame_ms_p99", result.frameMsP99},
                      {"update_ms", result.updateMs},
                      {"cpu_ms", cpuSeconds * 1000 * player.frameSeconds / kSeconds},
                      {"triangles", result.triangles},
                      {"draw_calls", result.drawCalls}};
  }
}
BENCHMARK_CAPTURE(Town, Default, Default)->Iterations(1);
BENCHMARK_CAPTURE(Town, FullResolution, FullResolution)->Iterations(1);
BENCHMARK_CAPTURE(Town, LowestQuality, LowestQuality)->Iterations(1);
BENCHMARK_CAPTURE(Town, CabOnARainyNight, CabOnARainyNight)->Iterations(1);
BENCHMARK_CAPTURE(Town, TwiceTheMap, TwiceTheMap)->Iterations(1);

}  // namespace
}  // namespace boleia
