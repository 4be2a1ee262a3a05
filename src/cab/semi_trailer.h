// What a trailer does behind a tractor: it lines up, lifts its legs, brakes and signals with it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class ConfigurableJoint;
class LuzesCarreta;
class SpinBlur;
class WheelCollider;
class ZorvVehicleController;

// The child of a tractor, or of a B-train's front half, that marks its fifth wheel.
inline constexpr const char* kHitchPoint = "Pos_Articulado";

// Shows the child "PeAlto" or the child "PeBaixo", where the trailer has them.
void RaiseLegs(const Object& trailer, bool raised);

// On the trailer's root, which is at its kingpin. It is hitched while `joint` has a connected body.
class SemiTrailer final : public Component {
 public:
  Ref<ConfigurableJoint> joint;
  Ref<SemiTrailer> follower;  // a B-train's rear half
  std::vector<Ref<WheelCollider>> wheels;
  std::vector<Ref<Object>> wheelMeshes;  // in the same order
  float length = 0;                      // m behind the kingpin, with the follower
  float braking = 0;                     // m/s² at full pedal
  float kingpinHeight = 0;               // m

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  // At the head of the rig; null if there is none.
  ZorvVehicleController* FindTractor() const;
  void TakeTractor(ZorvVehicleController* tractor);
  void LineUp();
  void Brake() const;

  Ref<ZorvVehicleController> tractor_;
  std::vector<Ref<SpinBlur>> blurs_;  // of the wheel meshes, once found
  Vec3 lastPosition_{0};
  bool linedUp_ = false;
};

// Lights a trailer's lamps with those of whichever vehicle says that it tows `towed`, and lets its
// blinkers and brake light follow that vehicle; untowed, they are dark.
class TrailerLamps : public Component {
 public:
  Ref<Object> towed;
  Ref<Object> tail, reverse, markers;  // each the lit look of its lenses
  Ref<LuzesCarreta> signals;

  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  std::vector<Ref<ZorvVehicleController>> vehicles_;
};

}  // namespace boleia
