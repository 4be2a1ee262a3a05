/*
 * Gives the trailers of looks.h their physics, in several forms: parked scenery with colliders
 * only, a body on wheels with a ball joint at the kingpin, the same joined to a tractor, and a
 * jointless one run by Sistema_Carreta. A design that names a follower gets a rear half at the
 * front half's last axle, as a child when parked and on its own joint when rolling. Positions
 * count from the kingpin with z negative towards the tail, and heights above the ground are
 * brought into that frame with kToGround. Masses and sizes come mostly from the design, tuning
 * from towing.toml.
 */
#include "scenes/trailers/trailers.h"

#include "cab/hitch.h"
#include "cab/semi_trailer.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "scenes/trailers/looks.h"
#include "scenes/vehicles/vehicle.h"

namespace boleia {
namespace {

using Design = TrailerDesign;

// Shared through the engine, so the file is loaded once however many trailers are made.
struct Towing {
  explicit Towing(Engine& engine) : file(engine.LoadData("towing.toml")) {}
  Data file;
};

const Data& TowingOf(const Object& object) { return object.scene().engine().Shared<Towing>().file; }

void AddBox(Object& object, Vec3 min, Vec3 max) {
  object.Add<BoxCollider>(max - min, (min + max) / 2.0f);
}

// The nose is clear below, for the tractor.
void AddColliders(const Trailer& trailer, const Design& design) {
  constexpr float kHalf = Design::kHalf, kLegs = Design::kLegs;
  Object& solids = trailer.root->AddChild("Solids", kToGround);
  // The high box runs the full length above the kingpin, while the low one stops at the legs.
  // Between legs and nose only the high box is left.
  AddBox(solids, {-kHalf, Design::kKingpin + 0.1f, design.bodyTail},
         {kHalf, design.top, Design::kNose});
  AddBox(solids, {-kHalf, 0.6f, design.gear.tail}, {kHalf, 1, kLegs});
  // Belongs to the lowered legs, so it goes away when they are hidden.
  AddBox(*trailer.legs.front().down, {-0.8f, 0, kLegs - 0.15f}, {0.8f, 1, kLegs + 0.15f});
}

Vec3 MassCentre(const Design& design) {
  constexpr float kOnBogie = 0.62f;  // share of the weight
  // By the lever rule, a mass at 0.62 of the way to the bogie puts 62% of the weight there and the
  // rest on the kingpin. A bogie at -8 gives z -4.96.
  return Vec3(0, design.massHeight, design.Bogie() * kOnBogie) + kToGround;
}

// Parallel lists: entry i of each is the same wheel, in the order of the children of "Wheels".
struct Wheels {
  std::vector<Ref<WheelCollider>> colliders;
  std::vector<Ref<Object>> meshes;
};

Wheels AddWheels(Object& root, const Design& design, float mass) {
  const Data& towing = TowingOf(root);
  const float travel = towing["travel"].Within(0.05f, 1);
  Wheels wheels;
  for (Object* mesh : root.Find("Wheels")->Children()) {
    const Vec3 hub = mesh->LocalPosition();
    auto& wheel =
        root.AddChild("WheelCollider", hub + kToGround + kUp * travel / 2.0f).Add<WheelCollider>();
    wheel.radius = design.gear.wheel.radius;
    wheel.mass = mass * towing.Get<float>("wheelMass");
    wheel.suspensionDistance = travel;
    // Spring and damper grow with the mass, so a heavy trailer sinks on its springs as far as a
    // light one.
    wheel.suspensionSpring = {mass * towing.Get<float>("spring"),
                              mass * towing.Get<float>("damper")};
    wheel.sidewaysFriction = {0.15f, 1.1f, 0.6f, 1};
    // With axles at -7, -8.2 and -9.4 around a bogie at -8.2, the first and last count as outer. A
    // grip of 0.5 doubles their slip at peak force from 0.15 to 0.3, so they resist less when
    // dragged sideways in a turn.
    const bool outer = design.gear.axles.size() > 2 && std::abs(hub.z - design.Bogie()) > 0.5f;
    if (outer) wheel.sidewaysFriction.extremumSlip /= towing["outerAxleGrip"].Within(0.2f, 1);
    wheels.colliders.push_back(wheel);
    wheels.meshes.push_back(mesh);
  }
  return wheels;
}

// `leader` is the front half of the B-train that this is the rear of.
Trailer AddRolling(Scene& scene, const std::string& kind, std::string name, const Pose& ground,
                   Object* leader) {
  // The looks come first, because AddColliders needs the legs and AddWheels needs the "Wheels"
  // child. The joint is left without a connected body for the caller to set.
  const Design& design = DesignOf(scene.engine(), kind);
  Trailer trailer = AddTrailerLooks(scene, kind, std::move(name), ground);
  Object& root = *trailer.root;
  root.Add<RigidBody>(design.mass).centerOfMass = MassCentre(design);
  AddColliders(trailer, design);
  trailer.joint = &root.Add<ConfigurableJoint>();
  trailer.joint->ownerIsTowed = true;
  trailer.joint->MakeBallJoint(TowingOf(root).Get<Vec3>("swing"));

  Wheels wheels = AddWheels(root, design, design.mass);
  auto& towed = root.Add<SemiTrailer>();
  towed.joint = trailer.joint;
  towed.wheels = std::move(wheels.colliders);
  towed.wheelMeshes = std::move(wheels.meshes);
  // The tail is behind the kingpin, so its z is negative: -10 makes a length of 10.
  towed.length = -design.gear.tail;
  towed.kingpinHeight = Design::kKingpin;
  towed.braking = TowingOf(root)["braking"].Within(0, 10);
  AddTrailerLamps(trailer, kind, leader ? *leader : root);
  return trailer;
}

void AddRearHalf(Trailer& front, const Design& design, const Pose& ground) {
  Object& root = *front.root;
  // The front half carries the rear one's kingpin over its last axle, and the rear's `ground` is
  // moved back by the same amount, so the two meet at the joint from the start.
  const Vec3 fifthWheel(0, 0, design.LastAxle());
  root.AddChild(kHitchPoint, fifthWheel);
  const Trailer rear = AddRolling(root.scene(), design.follower, root.name + "Traseira",
                                  ground * Pose{fifthWheel}, &root);
  rear.joint->connectedBody = root.Require<RigidBody>();
  rear.root->SetActive(false);
  auto& leader = root.Require<SemiTrailer>();
  leader.follower = rear.root->Require<SemiTrailer>();
  // Measured from the front kingpin to the rear tail: a follower 8 long, hitched at -7, makes 15.
  leader.length = leader.follower->length - fifthWheel.z;
  // Whoever works the legs through the front trailer then reaches both sets.
  front.legs.push_back(rear.legs.front());
}

}  // namespace

Trailer AddParkedTrailer(Scene& scene, const std::string& kind, std::string name,
                         const Pose& ground) {
  const Design& design = DesignOf(scene.engine(), kind);
  Trailer trailer = AddTrailerLooks(scene, kind, std::move(name), ground);
  AddColliders(trailer, design);
  if (design.follower.empty()) return trailer;
  // The rear half is made by the same function, which stops at a design that names no follower.
  const Trailer rear = AddParkedTrailer(scene, design.follower, "Traseira",
                                        ground * Pose{{0, 0, design.LastAxle()}});
  rear.root->SetParent(trailer.root);
  trailer.legs.push_back(rear.legs.front());
  return trailer;
}

Trailer AddTrailer(Scene& scene, const std::string& kind, std::string name, const Pose& ground) {
  const Design& design = DesignOf(scene.engine(), kind);
  Trailer trailer = AddRolling(scene, kind, std::move(name), ground, nullptr);
  if (!design.follower.empty()) AddRearHalf(trailer, design, ground);
  return trailer;
}

Trailer AddHitchedTrailer(const Vehicle& tractor, const std::string& kind, std::string name) {
  Trailer trailer = AddTrailer(tractor.root->scene(), kind, std::move(name),
                               SpotBehind(tractor, tractor.root->WorldPose(), 0));
  // Connected while still active, then hidden.
  trailer.joint->connectedBody = tractor.root->Require<RigidBody>();
  trailer.root->SetActive(false);
  return trailer;
}

Trailer AddSelfDrivenTrailer(Scene& scene, const std::string& kind, std::string name,
                             const Pose& ground) {
  const Design& design = DesignOf(scene.engine(), kind);
  const Trailer trailer = AddTrailerLooks(scene, kind, std::move(name), ground);
  Object& root = *trailer.root;
  const Data data = TowingOf(root)["Sistema_Carreta"];
  auto& system = root.Add<Sistema_Carreta>();
  // This mass, not the design's, goes to both the body and the wheels, so it must be read before
  // either is made.
  system.PesoCarreta = data["PesoCarreta"].Within(500, 20000);
  system.Torque = data.Get<float>("Torque");
  system.Freio = data.Get<float>("Freio");
  system.Friccão = data.Get<float>("Friccão");
  system.Carreta = root.Add<RigidBody>(system.PesoCarreta);
  system.CentroDaMassa = root.AddChild("CentroDaMassa", MassCentre(design));
  Wheels wheels = AddWheels(root, design, system.PesoCarreta);
  system.Rodas = std::move(wheels.meshes);
  system.Colisor = std::move(wheels.colliders);

  AddColliders(trailer, design);
  AddTrailerLamps(trailer, kind, root);
  root.tag = "Carreta";
  // A trigger just behind and below the kingpin: y from -1 to 0.2 and z from -1.5 to -0.3,
  // measured from the root.
  root.Add<BoxCollider>(Vec3(1.5f, 1.2f, 1.2f), Vec3(0, -0.4f, -0.9f)).SetTrigger(true);
  return trailer;
}

Pose SpotBehind(const Vehicle& tractor, const Pose& pose, float gap) {
  const auto& fifthWheel = tractor.body.model->mounts.fifthWheel;
  if (!fifthWheel) throw SceneError("'" + tractor.root->name + "' has no fifth wheel");
  // A fifth wheel at z -2 with a gap of 3 gives a spot 5 behind the tractor's origin. Height stays
  // that of `pose`, since the result is a spot on the ground. A tractor without a fifth wheel
  // throws instead.
  return pose * Pose{{0, 0, fifthWheel->z - gap}};
}

}  // namespace boleia
