// One physics step of a six-wheel truck in a turn on terrain. The aim is under 30 microseconds.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "scenes/vehicles/vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// The controller's stages, the wheels and the rigid body.
void VehiclePhysicsStep(benchmark::State& state) {
  constexpr int kSamples = 65;
  Engine engine;
  const auto field = std::make_shared<TerrainData>(
      TerrainData{{512, 512},
                  Size(kSamples),
                  std::make_shared<const std::vector<float>>(kSamples * kSamples),
                  {1, 1},
                  2,
                  {0, 255}});
  engine.scene.Add("Field", {-256, 0, -256}).Add<Terrain>(field);
  ZorvVehicleController& truck = *AddVehicle(engine.scene, "rigid", "Truck").controller;
  truck._mainSceneControl = nullptr;
  engine.Run(0.1f);
  truck.EnterInVehicle(true);
  truck.verticalInput = 0.6f;
  truck.horizontalInput = 0.4f;
  engine.Run(10);

  // No frames run from here on, so the speed that the stages see stays as it is.
  truck._vehicleTorque.engineTorque = 0.05f;
  for (auto _ : state) {
    engine.physics.BeginStep();
    truck.OnPhysicsStep();
    engine.physics.Simulate(Clock::kStep);
  }
  state.counters["grounded"] = truck.groundedWheels;
}
BENCHMARK(VehiclePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace boleia
