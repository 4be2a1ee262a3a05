// Ground, boxes and vehicles for the physics tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/mesh_data.h"
#include "engine/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"

namespace boleia {

// Runs code in each physics step.
struct EachStep : Component {
  // The code runs during later calls of Run, so whatever it captures by reference must live until
  // the last of them.
  explicit EachStep(std::function<void()> toRun) : code(std::move(toRun)) {}
  void OnPhysicsStep() override { code(); }
  std::function<void()> code;
};

// Wheels come in pairs, axle by axle, with the one at negative x first; Steer relies on the first
// two being the front axle.
struct TestVehicle {
  RigidBody& body;
  std::vector<WheelCollider*> wheels;  // from the front

  Object& object() const { return body.object(); }
  // Sets both torques on every wheel, so driving also replaces the brake, and Drive(0, 0) lets the
  // vehicle roll.
  void Drive(float motorTorque, float brakeTorque) const {
    for (WheelCollider* wheel : wheels) {
      wheel->motorTorque = motorTorque;
      wheel->brakeTorque = brakeTorque;
    }
  }
  void Steer(float degrees) const { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
};

class Yard : public testing::Test {
 protected:
  // Height of the vehicle object's origin above the ground when it rests on its springs.
  static constexpr float kRideHeight = 0.65f;
  static constexpr float kLocked = 1e9f;

  void Run(float seconds) { engine.Run(seconds, Clock::kStep); }

  // 3.5 km square about the origin, rising along z.
  Terrain& AddTerrain(float slope = 0) {
    auto data = std::make_shared<TerrainData>(TerrainData{Vec2(3500), Size(351)});
    std::vector<float> heights;
    // 351 points over 3500 m stand 10 m apart, and row 175 is the middle, at z = 0. With a slope
    // of 0.1, row 325 is at z = 1500 and 150 m high.
    for (int z = 0; z < 351; ++z) heights.insert(heights.end(), 351, slope * (z - 175) * 10);
    data->heights = std::make_shared<const std::vector<float>>(std::move(heights));
    return scene.Add("Terrain", {-1750, 0, -1750}).Add<Terrain>(data);
  }

  // 20 m wide, from z = -10, of triangles a metre long.
  Object& AddRoad(int metres) {
    auto mesh = std::make_shared<MeshData>();
    for (int z = 0; z <= metres; ++z) {
      for (float x : {-10, 10}) mesh->vertices.push_back({{x, 0, z - 10}});
    }
    // Row z has vertices 2z and 2z + 1, so i is the left one of each row but the last. The winding
    // makes the road face up; a ray from below passes through.
    for (uint32_t i = 0; i < 2u * metres; i += 2) {
      mesh->indices.insert(mesh->indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    }
    return scene.Add("Road").Add<MeshCollider>(mesh).object();
  }

  BoxCollider& AddBox(std::string name, Vec3 at, Vec3 size = Vec3(1)) {
    return scene.Add(std::move(name), at).Add<BoxCollider>(size);
  }

  RigidBody& AddCrate(Vec3 at, float mass = 10, Vec3 size = Vec3(1)) {
    return AddBox("Crate", at, size).object().Add<RigidBody>(mass);
  }

  // `ground` is the point under it.
  TestVehicle AddVehicle(Pose ground, float mass, std::vector<float> axles = {2, -1, -2.2f}) {
    // The offset follows the ground's own up direction, so on a slope the vehicle stands square to
    // it.
    Object& object = scene.Add("Vehicle", ground * (kUp * kRideHeight), ground.rotation);
    object.Add<BoxCollider>(Vec3(2.4f, 1.5f, 6), Vec3(0, 0.75f, 0));
    TestVehicle vehicle{object.Add<RigidBody>(mass)};
    vehicle.body.centerOfMass = Vec3(0, 0.15f, 0);
    for (float z : axles) {
      for (float x : {-1.05f, 1.05f}) {
        auto& wheel = object.AddChild("Wheel", {x, 0, z}).Add<WheelCollider>();
        // Springs, dampers and wheels scale with the mass, so light and heavy vehicles behave
        // alike. The six default wheels together weigh a tenth of it.
        wheel.suspensionSpring = {16 * mass, 1.5f * mass};
        wheel.mass = mass / 60;
        wheel.wheelDampingRate = 0;
        vehicle.wheels.push_back(&wheel);
      }
    }
    return vehicle;
  }

  // Must stay above the two references, which are bound to its parts as the members are built in
  // order.
  Engine engine;
  Scene& scene = engine.scene;
  Physics& physics = engine.physics;
};

}  // namespace boleia
