// The cameras that take no input and chase nothing.
#include "vehicle/cameras/camera_rig.h"

namespace boleia {
namespace {

class LookAtRig final : public CameraRig {
 public:
  using CameraRig::CameraRig;

  void Move(const CameraFrame& frame) override { View().LookAt(frame.target); }
};

class StraightStopRig final : public CameraRig {
 public:
  using CameraRig::CameraRig;

  // Snaps to the same rotation that Move eases towards, so a reset view does not swing into place.
  void Reset() override { View().SetRotation(Level()); }
  void Move(const CameraFrame& frame) override {
    View().SetRotation(Slerp(View().Rotation(), Level(), frame.Ease(15)));
  }

 private:
  Quat Level() const {
    return LookRotation(objStraightStopCameras->Position() - View().Position());
  }

  // Taken once, as the rig is built, from a point ahead of the camera; where the camera points at
  // that moment decides what it goes on looking at.
  Ref<Object> objStraightStopCameras =
      AddAnchor("positionCameraStop", View().TransformPoint(kForward));
};

class FixedRig final : public CameraRig {
 public:
  using CameraRig::CameraRig;

  void Reset() override {
    View().SetPose({Goal(Target()), start_.rotation});
    DetachIfActive();
  }

  void Move(const CameraFrame& frame) override {
    const FixedCameraSettingsClass& fixed = Settings().fixedCamera;
    // The position comes before the rotation, because LookAt has to aim from where the camera now
    // stands. With a moveSpeed of 5 and a delta of 0.02, a frame covers a tenth of the remaining
    // way.
    PlaceAboveGround(Lerp(View().Position(), Goal(frame.target), frame.delta * fixed.moveSpeed));
    switch (fixed.rotationType) {
      using enum FixedCameraSettingsClass::RotType;
      case LookAtThePlayer:
        return View().LookAt(frame.target);
      case FixedWithinTheLimits:
        return View().SetRotation(
            Euler(fixed.fixRotationX, fixed.fixRotationY, fixed.fixRotationZ));
      case FixedInTheInitialRotation:
        return View().SetRotation(start_.rotation);
    }
  }

 private:
  // The box is applied last, so it binds frozen axes too. With a start at x = 5 and an offset of
  // 5, a target at x = 40 gives 45, or 30 if maxPosX is 30; with freezeMovX set it stays 5.
  Vec3 Goal(Vec3 target) const {
    const FixedCameraSettingsClass& fixed = Settings().fixedCamera;
    const glm::bvec3 frozen{fixed.freezeMovX, fixed.freezeMovY, fixed.freezeMovZ};
    const Vec3 goal = glm::mix(target + startOffsetCameras, start_.position, frozen);
    const LimitsMoveFixedCameraClass& box = fixed.limits;
    if (!box.useLimits) return goal;
    return {Clamp(goal.x, box.minPosX, box.maxPosX), Clamp(goal.y, box.minPosY, box.maxPosY),
            Clamp(goal.z, box.minPosZ, box.maxPosZ)};
  }

  // Has to be declared before the offset below, since members are initialised in order of
  // declaration and the offset reads it.
  Pose start_ = View().WorldPose();
  // Kept in world axes, so the camera does not swing round when the vehicle turns.
  Vec3 startOffsetCameras = start_.position - Target();
};

}  // namespace

std::unique_ptr<CameraRig> MakeLookAtRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<LookAtRig>(vehicle, index);
}

// The base class itself serves here, so this camera does no more than CameraRig's own Move and
// Reset.
std::unique_ptr<CameraRig> MakeStopRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<CameraRig>(vehicle, index);
}

std::unique_ptr<CameraRig> MakeStraightStopRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<StraightStopRig>(vehicle, index);
}

std::unique_ptr<CameraRig> MakeFixedRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<FixedRig>(vehicle, index);
}

}  // namespace boleia
