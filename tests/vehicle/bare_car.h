// A box on four wheels with the default settings, on a level field, with no scene controller: a
// test writes its inputs directly.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

class BareCar : public testing::Test {
 protected:
  // Layer 0 west of x = 0 and layer 1 east of it.
  Terrain& AddField() {
    auto data = std::make_shared<TerrainData>(
        TerrainData{{2000, 2000},
                    {41, 41},
                    std::make_shared<const std::vector<float>>(41 * 41),
                    {2, 1},
                    2,
                    {200, 55, 55, 200}});
    return engine.scene.Add("Field", {-1000, 0, -1000}).Add<Terrain>(data);
  }

  ZorvVehicleController& AddCar(const std::string& name, Vec3 position = {}) {
    Object& root = engine.scene.Add(name, position);
    root.Add<RigidBody>();
    root.Add<BoxCollider>(Vec3(1.8f, 1, 4), Vec3(0, 1, 0));
    auto& added = root.Add<ZorvVehicleController>();
    added._vehiclePhysicStabilizers.centerOfMass = root.AddChild("Centre", {0, 0.4f, 0});
    for (size_t i = 0; i < 4; ++i) {
      const bool front = i < 2;
      const Vec3 mount{i % 2 ? -0.9f : 0.9f, 0.625f, front ? 1.4f : -1.4f};
      added._wheels[i].wheelCollider = root.AddChild("Wheel", mount).Add<WheelCollider>();
      added._wheels[i].wheelTurn = front;
    }
    return added;
  }

  // Settings made before this count from the first frame.
  void GetIn() {
    engine.Run(0.5f);
    car.EnterInVehicle(true);
    car.theEngineIsRunning = true;
  }

  void Drive(float pedal, float steering, float seconds) {
    car.verticalInput = pedal;
    car.horizontalInput = steering;
    engine.Run(seconds);
  }

  void AccelerateTo(float kmh) {
    for (int i = 0; i < 2000 && car.KMh < kmh; ++i) Drive(1, 0, 1.0f / 60);
    ASSERT_GE(car.KMh, kmh);
  }

  WheelCollider& Wheel(size_t index) { return *car._wheels[index].wheelCollider; }
  float ForwardKmh() { return Dot(car.zorv_Rigidbody->Velocity(), car.object().Forward()) * 3.6f; }

  Engine engine;
  Terrain& field = AddField();
  ZorvVehicleController& car = AddCar("Car", {-20, 0, 0});
};

}  // namespace boleia
