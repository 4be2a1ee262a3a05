/*
 * Keeps a trailer with the tractor at the head of its rig. Each physics step finds that tractor
 * through the joint, takes note if it has changed, snaps the trailer to the hitch point after a
 * change or a jump, and sets the brakes from the tractor's state. The trailer hitched directly to
 * the tractor enters itself in the tractor's cameras, and the lamps find their vehicle by that
 * entry.
 */
#include "cab/semi_trailer.h"

#include "cab/blinkers.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/spin_blur.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kJump = 5;           // m in one step: the rig was put somewhere else
constexpr float kParkingBrake = 20;  // m/s²

// The first mesh speaks for the whole set; a set without meshes counts as dark.
bool Lit(const LampSet& lamps) {
  return !lamps.meshesLightOn.empty() && lamps.meshesLightOn.front()->ActiveSelf();
}

}  // namespace

void RaiseLegs(const Object& trailer, bool raised) {
  if (Object* down = trailer.Find("PeBaixo")) down->SetActive(!raised);
  if (Object* up = trailer.Find("PeAlto")) up->SetActive(raised);
}

void SemiTrailer::OnEnable() {
  if (follower) follower->object().SetActive(true);
  TakeTractor(FindTractor());
  // Once for the eye, and again in the next step, by when the tractor may have been moved too.
  LineUp();
  linedUp_ = false;
}

void SemiTrailer::OnDisable() {
  if (follower) follower->object().SetActive(false);
  TakeTractor(nullptr);
}

void SemiTrailer::OnPhysicsStep() {
  ZorvVehicleController* tractor = FindTractor();
  if (tractor != tractor_.Get()) TakeTractor(tractor);
  if (!linedUp_ || Distance(lastPosition_, object().Position()) > kJump) LineUp();
  // Taken after lining up, so that the trailer's own snap is not seen as a jump in the next step.
  lastPosition_ = object().Position();
  Brake();
}

void SemiTrailer::OnAfterFrame() {
  blurs_.resize(wheels.size());
  for (size_t i = 0; i < wheels.size(); ++i) {
    Object& mesh = *wheelMeshes.at(i);
    mesh.SetPose(wheels[i]->WorldPose());
    // Built only once first seen.
    Ref<SpinBlur>& blur = blurs_[i];
    if (!blur || &blur->object() != &mesh) blur = mesh.Get<SpinBlur>();
    // Turns a minute to degrees a second: 360 / 60 = 6, so 50 rpm gives 300.
    if (blur) blur->Spin(wheels[i]->Rpm() * 6);
  }
}

ZorvVehicleController* SemiTrailer::FindTractor() const {
  if (!joint->connectedBody) return nullptr;
  const Object& ahead = joint->connectedBody->object();
  // Behind another trailer the search goes on through that one's joint, so a B-train's rear half
  // finds the same tractor as its front half.
  const auto* leader = ahead.Get<SemiTrailer>();
  return leader ? leader->FindTractor() : ahead.Get<ZorvVehicleController>();
}

void SemiTrailer::TakeTractor(ZorvVehicleController* tractor) {
  // Cleared only if the entry is still this trailer; another that has hitched since keeps its own.
  if (tractor_ && tractor_->cameras.trailer == &object()) tractor_->cameras.trailer = nullptr;
  tractor_ = tractor;
  linedUp_ = false;
  RaiseLegs(object(), tractor != nullptr);
  // A rear half stops here, since its joint leads to the front half. A tractor that was found
  // implies a connected body, so the null test must come first.
  if (!tractor || &joint->connectedBody->object() != &tractor->object()) return;
  tractor->cameras.trailer = object();
  tractor->cameras.trailerLength = length;
}

void SemiTrailer::LineUp() {
  linedUp_ = true;
  if (!joint->connectedBody) return;
  const RigidBody& ahead = *joint->connectedBody;
  const Object& point = *Ref(ahead.object().Find(kHitchPoint));
  joint->connectedAnchor = point.LocalPosition();
  // On a taller fifth wheel the nose is higher, but the wheels stay on the ground.
  const Vec3 lastAxle = wheels.back()->object().LocalPosition();
  // The rise over the distance to the last axle is the pitch in radians: 0.2 m with the axle at z
  // = -10 gives -0.02, about -1.15 degrees. The last wheel must therefore not lie at z = 0.
  const float rise = joint->connectedAnchor.y > 0 ? joint->connectedAnchor.y - kingpinHeight : 0;
  object().SetPose({point.Position(), point.Rotation() * Euler(Degrees(rise / lastAxle.z), 0, 0)});

  RigidBody& body = object().Require<RigidBody>();
  body.SetVelocity(ahead.Velocity());
  body.SetAngularVelocity({});
  const float speed = Dot(ahead.Velocity(), object().Forward());
  // The wheels are set rolling at the speed of the road, or they would drag at first: 10 m/s on a
  // radius of 0.5 m is about 191 rpm.
  for (const auto& wheel : wheels) wheel->SetRpm(speed / (2 * kPi * wheel->radius) * 60);
  // Last, because the follower takes its place from this trailer's new pose and velocity.
  if (follower) follower->LineUp();
}

void SemiTrailer::Brake() const {
  const ZorvVehicleController* tractor = tractor_.Get();
  const bool parked =
      !tractor || !tractor->Driven() || tractor->handBrakeTrue || tractor->brakingAuto;
  const float slowing = parked               ? kParkingBrake
                        : tractor->isBraking ? braking * std::abs(tractor->verticalInput)
                                             : 0;
  const float load = WheelCollider::MeanSprungMass(wheels);
  // Force is mass times deceleration, and torque is force times radius: 5 m/s² with 3000 kg on a
  // wheel of 0.5 m needs 7500 N m.
  for (const auto& wheel : wheels) wheel->brakeTorque = slowing * load * wheel->radius;
}

void TrailerLamps::OnFirstFrame() {
  for (auto* vehicle : object().scene().FindAll<ZorvVehicleController>())
    vehicles_.push_back(vehicle);
}

void TrailerLamps::OnAfterFrame() {
  const auto tows = [&](const auto& vehicle) {
    return vehicle && vehicle->cameras.trailer == towed;
  };
  const auto found = std::ranges::find_if(vehicles_, tows);
  ZorvVehicleController* v = found == vehicles_.end() ? nullptr : found->Get();
  signals->follows = v;
  signals->SetEnabled(v != nullptr);
  if (!v) {
    for (const auto* light : {&signals->LuzPiscaEsq, &signals->LuzPiscaDir, &signals->LuzFreio})
      (*light)->SetActive(false);
  }
  const bool night = v && (v->lowLightOn || v->highLightOn);
  // The tail look gives way while the brake light is lit, so the two are not shown together.
  tail->SetActive(night && !signals->LuzFreio->ActiveSelf());
  markers->SetActive(night);
  reverse->SetActive(v && Lit(v->_lights.reverseGearLights));
}

}  // namespace boleia
