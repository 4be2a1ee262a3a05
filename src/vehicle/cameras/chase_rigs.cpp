// The cameras that keep their distance: by following, by orbiting, or by each in turn.
#include "engine/render/camera.h"
#include "vehicle/cameras/camera_rig.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr Vec3 kPerTrailerMetre{0, 0.42f, -1.2f};  // how the anchor draws back
constexpr float kAimBack = 0.47f;                  // and how far back along the trailer it looks
constexpr float kSteepest = 85;                    // degrees
constexpr float kOrbitRate = 5;                    // per second
constexpr float kOrbitPatience = 3;                // s without input before following again
constexpr float kStill = 1e-3f;                    // a joystick's eased output never quite ends

// The two motions, for the three kinds to share.
class ChaseRig : public CameraRig {
 public:
  using CameraRig::CameraRig;

 protected:
  void AddFollowAnchor() {
    startPositionCameras = AddAnchor("positionCameraFollow", View().Position());
    anchorHome_ = startPositionCameras->LocalPosition();
  }

  void JumpToAnchor() {
    View().SetPosition(FollowGoal(Target()));
    View().LookAt(Target());
    refVelocitySmoothDamp = Vec3(0);
  }

  void Follow(const CameraFrame& frame, float speed) {
    const Vec3 wanted = anchorHome_ + kPerTrailerMetre * frame.trailerLength;
    startPositionCameras->SetLocalPosition(
        Lerp(startPositionCameras->LocalPosition(), wanted, frame.Ease(2)));
    PlaceAboveGround(SmoothDamp(View().Position(), FollowGoal(frame.target), refVelocitySmoothDamp,
                                Ratio(frame.timeScale, speed), frame.delta));
    const float turn = Settings().followPlayerCamera.customLookAt ? frame.Ease(10) : 1;
    const Vec3 ahead = Normalized(ProjectOnPlane(frame.target - View().Position(), kUp));
    const Vec3 aim = frame.target - ahead * (kAimBack * frame.trailerLength);
    View().SetRotation(Slerp(View().Rotation(), LookRotation(aim - View().Position()), turn));
    SeeThroughTreetops(frame);
  }

  // So far behind a rig, the camera swings out over the roadside and into its trees.
  void SeeThroughTreetops(const CameraFrame& frame) const {
    const Vec3 back = View().Position() - frame.target;
    const float clear = frame.trailerLength > 0 ? std::min(Length(back) / 3, back.y * 1.2f) : 0;
    Entry()._camera->nearClip = std::max(Settings().near, clear);
  }

  // A camera that is below the target has a pitch just under 360, which is not a steep one.
  void TakeOrbitAngles() {
    const Vec3 angles = View().WorldEuler();
    xOrbit = angles.y;
    yOrbit = DeltaAngle(0, angles.x);
  }

  void ResetOrbit() {
    const OrbitalCameraSettingsClass& orbit = Settings().orbitalCamera;
    View().LookAt(Target());
    TakeOrbitAngles();
    distanceOrbitCamera =
        Clamp(Distance(View().Position(), Target()), orbit.minDistance, orbit.maxDistance);
  }

  void Orbit(const CameraFrame& frame, float speed) {
    Entry()._camera->nearClip = Settings().near;
    const OrbitalCameraSettingsClass& orbit = Settings().orbitalCamera;
    const bool inverted = orbit.invertRotationJoystick && vehicle_._sceneController->UsesTouch();
    const Vec2 look = frame.look * (inverted ? -orbit.sensibility : orbit.sensibility);
    xOrbit += 2 * look.x;
    yOrbit = ClampAngle(yOrbit - 10 * look.y * orbit.speedYAxis, 0, kSteepest);
    distanceOrbitCamera = Clamp(distanceOrbitCamera - 50 * frame.zoom * orbit.speedScrool,
                                orbit.minDistance, orbit.maxDistance);

    // An obstacle holds the camera in only while it is there; the chosen distance is kept.
    const Quat rotation = Euler(yOrbit, xOrbit, 0);
    const Vec3 back = rotation * -kForward;
    Vec3 goal = frame.target + back * distanceOrbitCamera;
    if (const auto stop = Obstacle(frame.target, goal)) {
      const float nearest = orbit.minDistance / 2;
      goal = Distance(frame.target, *stop) < nearest ? frame.target + back * nearest : *stop;
    }
    View().SetRotation(Slerp(View().Rotation(), rotation, frame.Ease(kOrbitRate)));
    PlaceAboveGround(Lerp(View().Position(), goal, frame.delta * speed / frame.timeScale));
  }

  Vec3 refVelocitySmoothDamp{0};

 private:
  Vec3 FollowGoal(Vec3 target) const {
    const Vec3 anchor = startPositionCameras->Position();
    return Obstacle(target, anchor).value_or(anchor);
  }

  Ref<Object> startPositionCameras;  // the anchor that a following camera chases
  Vec3 anchorHome_{0};
  float xOrbit = 0, yOrbit = 0;  // yaw and pitch
  float distanceOrbitCamera = 0;
};

class FollowRig final : public ChaseRig {
 public:
  FollowRig(ZorvVehicleController& vehicle, int index) : ChaseRig(vehicle, index) {
    AddFollowAnchor();
  }

  void Reset() override {
    JumpToAnchor();
    DetachIfActive();
  }

  void Move(const CameraFrame& frame) override {
    Follow(frame, Settings().followPlayerCamera.displacementSpeed);
  }
};

class OrbitalRig final : public ChaseRig {
 public:
  using ChaseRig::ChaseRig;

  void Reset() override { ResetOrbit(); }
  void Move(const CameraFrame& frame) override { Orbit(frame, kOrbitRate); }
};

// Each change of mind starts slowly, so that the camera glides from one motion to the other.
class OrbitalThatFollowsRig final : public ChaseRig {
 public:
  OrbitalThatFollowsRig(ZorvVehicleController& vehicle, int index) : ChaseRig(vehicle, index) {
    AddFollowAnchor();
  }

  void Reset() override {
    ResetOrbit();
    refVelocitySmoothDamp = Vec3(0);
    speedLerpFollowOBTS = speedLerpOrbitOBTS = 0;
  }

  void Move(const CameraFrame& frame) override {
    Decide(frame);
    if (orbitalOn) {
      speedLerpOrbitOBTS = Clamp(speedLerpOrbitOBTS + frame.delta, 1.5f, kOrbitRate);
      Orbit(frame, speedLerpOrbitOBTS);
    } else {
      speedLerpFollowOBTS = Clamp(speedLerpFollowOBTS + 2 * frame.delta, 0.5f,
                                  Settings().followPlayerCamera.displacementSpeed);
      Follow(frame, speedLerpFollowOBTS);
    }
  }

 private:
  void Decide(const CameraFrame& frame) {
    if (Length(frame.look) > kStill || frame.zoom != 0) {
      speedLerpFollowOBTS = orbitTime = 0;
      if (!std::exchange(orbitalOn, true)) TakeOrbitAngles();
    } else if ((orbitTime += frame.delta) > kOrbitPatience) {
      speedLerpOrbitOBTS = orbitTime = 0;
      orbitalOn = false;
    }
  }

  bool orbitalOn = false;
  float orbitTime = 0;  // s since the last input
  float speedLerpFollowOBTS = 0, speedLerpOrbitOBTS = 0;
};

}  // namespace

std::unique_ptr<CameraRig> MakeFollowRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<FollowRig>(vehicle, index);
}

std::unique_ptr<CameraRig> MakeOrbitalRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<OrbitalRig>(vehicle, index);
}

std::unique_ptr<CameraRig> MakeOrbitalThatFollowsRig(ZorvVehicleController& vehicle, int index) {
  return std::make_unique<OrbitalThatFollowsRig>(vehicle, index);
}

}  // namespace boleia
