/*
 * Turns a vehicle design into the objects of one traffic car: a kinematic body with a box
 * collider, and below it a model with lamps, wheels and shadow. The maker holds four materials
 * that all its cars share, and each detail gets its own draw distance. Make measures the meshes
 * first, then lets the helpers copy or move them into renderers, and records the parts in the
 * TrafficCar so that they can be switched later. Wheel meshes are kept by the caller and reused
 * for further cars of the same design.
 */
#include "scenes/traffic/car.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spin_blur.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_manager.h"

namespace boleia {
namespace {

// Metres within which each detail is worth a draw.
constexpr float kShadowRange = 90, kLensRange = 60, kBrakeGlowRange = 120, kBeamRange = 80;
// With a range of 90 the shadow is whole up to 50 metres and gone at 90.
constexpr float kShadowFading = 40;  // the last metres of its range, over which a shadow fades
constexpr Color kHeadLight = Color::Hex(0xFFF0CC), kTailLight = Color::Hex(0xFF2814);

Object& AddMesh(Object& parent, std::string name, MeshData mesh,
                const std::shared_ptr<Material>& material, float range) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<MeshRenderer>(MakeMesh(std::move(mesh)), material).SetDrawDistance(range);
  return object;
}

// Seen only from the end of the vehicle that the yaw faces.
void AddGlow(Object& parent, std::vector<Vec3> points, float yaw, Color color, float size,
             float range) {
  const Quat facing = AngleAxis(yaw, kUp);
  // The glow's object is turned, so each point is turned back into its frame and then moved 0.1
  // outwards. At yaw 180, a tail lamp at (0.8, 1, -6) becomes (-0.8, 1, 6.1), which is 0.1 behind
  // the lens.
  for (Vec3& point : points) point = Inverse(facing) * point + kForward * 0.1f;
  LampGlow& glow = parent.AddChild("Glow", {}, facing).Add<LampGlow>(color, size, points);
  glow.directional = true;
  glow.SetDrawDistance(range);
}

// The headlamps' light on the road, painted: real lamps for every car would cost too much.
MeshData Beam(float nose) {
  // Rows give the distance ahead of the nose, the half width and the strength; columns give the
  // side and the share of that strength. The outer columns and the first and last rows are zero,
  // so every edge fades out. In the row at 3 metres, the second vertex has x -0.7 and alpha 0.42.
  constexpr float kRows[][3] = {{0.3f, 1.1f, 0}, {3, 2, 0.42f}, {8, 2.8f, 0.24f}, {17, 3.4f, 0}};
  constexpr float kColumns[][2] = {{-1, 0}, {-0.35f, 1}, {0.35f, 1}, {1, 0}};
  constexpr uint32_t kAcross = std::size(kColumns);
  MeshData mesh;
  for (const auto& [ahead, halfWidth, strength] : kRows) {
    for (const auto& [side, share] : kColumns) {
      const uint32_t i = mesh.vertices.size();
      mesh.vertices.push_back({{side * halfWidth, 0.06f + ahead * 0.012f, nose + ahead},
                               kUp,
                               {},
                               kHeadLight.WithAlpha(strength * share)});
      // The first row and the first column have no square behind them to close. Vertex 5 is the
      // first that does, with the triangles 0, 4, 5 and 0, 5, 1.
      if (i < kAcross || i % kAcross == 0) continue;
      mesh.indices.insert(mesh.indices.end(),
                          {i - kAcross - 1, i - 1, i, i - kAcross - 1, i, i - kAcross});
    }
  }
  return mesh;
}

// Once loose, it slides on the box as if on locked wheels.
void AddBody(Object& object, Vec3 size, float mass) {
  // Lifts the underside off the road but leaves the roof where it was: a car 1.5 high gets a box
  // 1.48 high centred at 0.76, from 0.02 to 1.5.
  constexpr float kClearance = 0.02f;
  object.Add<BoxCollider>(size - kUp * kClearance, kUp * (size.y + kClearance) / 2.0f);
  RigidBody& body = object.Add<RigidBody>(mass);
  body.isKinematic = true;
  // A quarter of the way up, below the middle of the box, which makes the car harder to tip over.
  body.centerOfMass = kUp * size.y * 0.25f;
  body.angularDrag = 1;
  body.maxAngularVelocity = 3;
  body.maxDepenetrationVelocity = 2;
}

}  // namespace

TrafficCarMaker::TrafficCarMaker(float drawDistance)
    : drawDistance_(drawDistance),
      paint_(MakeMaterial({.shader = Shader::Standard, .glossiness = 0.55f})),
      shadow_(MakeMaterial({.shader = Shader::UnlitTransparent, .depthOffset = 3, .order = -2})),
      lens_(MakeMaterial({.shader = Shader::Unlit, .depthOffset = 1})),
      beam_(MakeMaterial({.shader = Shader::Additive, .depthOffset = 3, .order = -1})) {}

TrafficCar& TrafficCarMaker::Make(Object& object, const VehicleDesign& design, Color paint,
                                  float mass, RimLooks& rims) const {
  TrafficModel meshes = BuildTrafficModel(design, paint);
  const Vec3 size = meshes.bounds.Extent();
  // Inactive before any component is added, and left so for the caller to show.
  object.SetActive(false);
  object.tag = kTrafficTag;
  object.layer = kTrafficLayer;
  AddBody(object, size, mass);
  TrafficCar& car = object.Add<TrafficCar>();
  car.build = {.length = size.z, .width = size.x};

  // Puts the middle of the model's length on the object's origin, where the collider is centred.
  // Bounds from -1 to 3 have their centre at 1, so the model moves back by 1 and runs from -2 to
  // 2.
  Object& model = object.AddChild("Model", -kForward * meshes.bounds.Centre().z);
  AddLamps(car, model, meshes);
  AddWheels(car.wheels, model, meshes, rims);
  car.shadow = AddMesh(model, "Shadow", std::move(meshes.shadow), shadow_, kShadowRange);
  car.shadow->Require<MeshRenderer>().SetDrawDistance(kShadowRange, kShadowFading);
  return car;
}

// Drawn as a part of the body until the car comes near.
void TrafficCarMaker::AddWheels(RollingWheels& wheels, Object& model, TrafficModel& meshes,
                                RimLooks& rims) const {
  Object& body = AddMesh(model, "Body", std::move(meshes.body), paint_, drawDistance_);
  // `whole` has the wheels in it and `bare` is the shell without them. The separate wheels start
  // hidden because the body starts with `whole`; showing both would draw the wheels twice.
  wheels.body = body.Require<MeshRenderer>();
  wheels.whole = wheels.body->mesh();
  wheels.bare = MakeMesh(std::move(meshes.shell));
  wheels.group = model.AddChild("Wheels");
  wheels.group->SetActive(false);
  // A bicycle's: from the front wheels to the middle of the others.
  float front = -kInfinity, back = 0;
  int fixed = 0;
  for (size_t i = 0; i < meshes.wheels.size(); ++i) {
    TrafficWheel& wheel = meshes.wheels[i];
    // Only the first car of a design fills `rims`, sharp mesh first and blurred ones after it.
    // Later cars find entry i already there and reuse it, so the list must not be carried over to
    // another design.
    if (rims.size() == i) {
      rims.push_back({MakeMesh(std::move(wheel.mesh))});
      for (MeshData& blurred : wheel.blurred) rims.back().push_back(MakeMesh(std::move(blurred)));
    }
    Object& hub = wheels.group->AddChild("Wheel", wheel.hub);
    hub.Add<MeshRenderer>(rims[i].front(), paint_).SetDrawDistance(drawDistance_);
    auto& blur = hub.Add<SpinBlur>(rims[i], 360.0f / TrafficModel::kSlots);
    wheels.wheels.push_back({hub, blur, wheel.steered});
    wheels.radius = wheel.hub.y;
    if (wheel.steered) {
      front = std::max(front, wheel.hub.z);
    } else {
      back += wheel.hub.z;
      ++fixed;
    }
  }
  // Steered wheels at 2 and fixed ones at -1 and -2 give 2 - (-1.5) = 3.5. Without a steered or a
  // fixed wheel, the wheelbase keeps its default.
  if (fixed > 0 && front > back / fixed) wheels.wheelbase = front - back / fixed;
}

void TrafficCarMaker::AddLamps(TrafficCar& car, Object& model, const TrafficModel& meshes) const {
  const auto lenses = [&](std::string name, Lamp lamp) -> Object& {
    return AddMesh(model, std::move(name), meshes.Lamps(lamp).lenses, lens_, kLensRange);
  };
  const LampGroup &head = meshes.Lamps(Lamp::Head), &tail = meshes.Lamps(Lamp::Tail);
  car.leftBlinker = lenses("LeftBlinker", Lamp::LeftBlinker);
  car.rightBlinker = lenses("RightBlinker", Lamp::RightBlinker);
  car.brakeLamps = lenses("BrakeLamps", Lamp::Tail);
  // Brake lamps and night lamps use the same tail positions, so braking at night adds a larger
  // glow on top of the tail light.
  AddGlow(*car.brakeLamps, tail.positions, 180, kTailLight.WithAlpha(0.7f), 0.9f, kBrakeGlowRange);

  car.nightLamps = AddMesh(model, "NightLamps", head.lenses, lens_, kLensRange);
  // The beam and both glows hang below NightLamps, so one object switches them all.
  AddMesh(*car.nightLamps, "Beam", Beam(meshes.bounds.max.z), beam_, kBeamRange);
  AddGlow(*car.nightLamps, head.positions, 0, kHeadLight, 1.5f, drawDistance_);
  AddGlow(*car.nightLamps, tail.positions, 180, kTailLight.WithAlpha(0.7f), 0.7f,
          drawDistance_ / 2);
}

}  // namespace boleia
