// A step should cost only what moves, and a world should be quick to build.
#include <benchmark/benchmark.h>

#include "engine/core/mesh_data.h"
#include "engine/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"

namespace boleia {
namespace {

constexpr float kRing = 1200;  // radius of the road, metres

// Zero degrees is at x = -1200 and a growing angle moves towards +z, so a yaw of the same angle
// faces along the road.
Vec3 OnRing(float degrees, float outwards = 0, float height = 0) {
  return AngleAxis(degrees, kUp) * Vec3(-kRing - outwards, height, 0);
}

struct Car : Component {
  // Sets the pose directly, about 0.42 m further along the road in each step (0.02 degrees at 1206
  // m), in a lane 6 m outside the middle.
  void OnPhysicsStep() override {
    degrees += 0.02f;
    object().SetPose({OnRing(degrees, 6, 0.8f), AngleAxis(degrees, kUp)});
  }
  float degrees = 0;
};

// Keeps to the ring at about 70 km/h.
struct Driver : Component {
  void OnPhysicsStep() override {
    // Steers by how far a point 25 m ahead lies from the ring. On the middle of the road and
    // heading along it, that point is about 1200.26 m from the centre, which gives 0.26 degrees; 3
    // m too far out gives about 3.
    const Vec3 ahead = object().TransformPoint(kForward * 25.0f);
    for (WheelCollider* wheel : wheels) wheel->motorTorque = (20 - Length(body->Velocity())) * 100;
    wheels[0]->steerAngle = wheels[1]->steerAngle = Clamp(Length(ahead) - kRing, -5, 5);
  }
  RigidBody* body = nullptr;
  std::vector<WheelCollider*> wheels;
};

void AddLand(Scene& scene) {
  auto land = std::make_shared<TerrainData>(TerrainData{Vec2(3500), Size(513)});
  land->heights = std::make_shared<const std::vector<float>>(513 * 513, -0.1f);
  scene.Add("Land", {-1750, 0, -1750}).Add<Terrain>(land);
  // Each piece spans 10 degrees in 500 strips of 0.02 degrees, and ends where the next one begins.
  for (int piece = 0; piece < 36; ++piece) {
    auto road = std::make_shared<MeshData>();
    for (uint32_t i = 0; i <= 500; ++i) {
      for (float side : {9, -9}) road->vertices.push_back({OnRing(piece * 10 + i / 50.0f, side)});
      const uint32_t v = 2 * i;
      // The last pair only closes the piece: a strip from it would index vertex 1003, and there
      // are 1002.
      if (i < 500)
        road->indices.insert(road->indices.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
    }
    scene.Add("Road").Add<MeshCollider>(road);
  }
}

RigidBody& AddSixWheeler(Scene& scene, Vec3 at, float mass) {
  Object& object = scene.Add("Vehicle", at);
  object.Add<BoxCollider>(Vec3(2.4f, 2, 6), kUp);
  // The front axle comes first because Driver steers wheels 0 and 1.
  for (float z : {2.0f, -1.0f, -2.2f}) {
    for (float x : {-1, 1}) {
      auto& wheel = object.AddChild("Wheel", {x, 0, z}).Add<WheelCollider>();
      // Scaled by mass, so that the truck and the much heavier trailer sink alike on their
      // springs.
      wheel.suspensionSpring = {16 * mass, 1.5f * mass};
      wheel.mass = 150;
    }
  }
  return object.Add<RigidBody>(mass);
}

RigidBody& AddTruck(Scene& scene) {
  RigidBody& truck = AddSixWheeler(scene, OnRing(0, 0, 0.7f), 8000);
  auto& driver = truck.object().Add<Driver>();
  driver.body = &truck;
  driver.wheels = truck.object().GetAllInChildren<WheelCollider>();
  return truck;
}

void AddWorld(Scene& scene) {
  AddLand(scene);
  for (int i = 0; i < 3000; ++i) {
    // 3000 steps of 0.12 degrees close the circle. A 5 m box centred 16 m from the middle stays
    // clear of the road's 9 m half-width.
    scene.Add("House", OnRing(i * 0.12f, i % 2 ? 16 : -16)).Add<BoxCollider>(Vec3(5));
  }
  for (int i = 0; i < 300; ++i) {
    scene.Add("Zone", OnRing(i * 1.2f)).Add<BoxCollider>(Vec3(18, 5, 8)).SetTrigger(true);
  }
  for (int i = 0; i < 40; ++i) {
    Object& car = scene.Add("Car");
    car.Add<BoxCollider>(Vec3(1.8f, 1.5f, 4));
    car.Add<RigidBody>(1200).isKinematic = true;
    car.Add<Car>().degrees = i * 9;
  }
  auto& hitch = AddTruck(scene).object().Add<ConfigurableJoint>();
  // Starting 7 m back puts the trailer's anchor at -7 + 5 = -2, on the truck's own anchor, so the
  // joint has no gap to pull shut.
  hitch.connectedBody = AddSixWheeler(scene, OnRing(0, 0, 0.7f) - kForward * 7.0f, 20000);
  hitch.anchor = {0, 0.5f, -2};
  hitch.connectedAnchor = {0, 0.5f, 5};
  hitch.MakeBallJoint({20, 80, 4});
}

void Step(benchmark::State& state, void (*build)(Scene&)) {
  Engine engine;
  build(engine.scene);
  // Untimed, so that the vehicles have dropped onto their springs and are moving before the first
  // measured step.
  engine.Run(5);
  for (auto _ : state) engine.Run(Clock::kStep, Clock::kStep);
}

void PhysicsStepOfTheWorld(benchmark::State& state) { Step(state, AddWorld); }
BENCHMARK(PhysicsStepOfTheWorld)->Unit(benchmark::kMicrosecond);

void PhysicsStepOfOneTruck(benchmark::State& state) {
  Step(state, [](Scene& scene) {
    AddLand(scene);
    AddTruck(scene);
  });
}
BENCHMARK(PhysicsStepOfOneTruck)->Unit(benchmark::kMicrosecond);

void PhysicsWorldBuilt(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    AddWorld(engine.scene);
    engine.Run(Clock::kStep, Clock::kStep);
    // Timed along with the building and the first step. It also empties the scene, so that worlds
    // do not pile up from one iteration to the next.
    engine.scene.Clear();
  }
}
BENCHMARK(PhysicsWorldBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boleia
