// What moves one camera of a vehicle. Each kind of camera is a subclass, which notes where the
// camera stands when it is made.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/object.h"
#include "vehicle/cameras/camera_settings.h"

namespace boleia {

class ZorvVehicleController;

struct CameraFrame {
  Vec3 target;
  Vec2 look;
  float zoom = 0;
  float delta = 0;  // game seconds
  float timeScale = 1;
  float trailerLength = 0;  // m

  // The share of the way to cover in this frame, at a rate that slow motion doesn't change.
  float Ease(float rate) const { return (1 - std::exp(-rate * delta)) / timeScale; }
};

class CameraRig {
 public:
  CameraRig(ZorvVehicleController& vehicle, int index);
  virtual ~CameraRig() = default;

  Object& View() const { return *view_; }
  // At the first update after any camera of the vehicle was switched on or off, or it was
  // teleported.
  virtual void Reset() {}
  virtual void Move(const CameraFrame&) {}

 protected:
  const CameraTypeClass& Entry() const;
  const CameraSettingsClass& Settings() const;
  Vec3 Target() const;
  // A point that rides with the vehicle, named with the camera's index.
  Object& AddAnchor(std::string_view stem, Vec3 position) const;
  // Free of the vehicle while it is the one in use.
  void DetachIfActive() const;
  // Where to stop, if something stands between the target and that point.
  std::optional<Vec3> Obstacle(Vec3 target, Vec3 point) const;
  // There, or as much higher as keeps the ground out of the lens.
  void PlaceAboveGround(Vec3 position) const;

  ZorvVehicleController& vehicle_;

 private:
  int index_;
  Ref<Object> view_;
};

// mounted_rigs.cpp
std::unique_ptr<CameraRig> MakeLookAtRig(ZorvVehicleController& vehicle, int index);
std::unique_ptr<CameraRig> MakeStopRig(ZorvVehicleController& vehicle, int index);
std::unique_ptr<CameraRig> MakeStraightStopRig(ZorvVehicleController& vehicle, int index);
std::unique_ptr<CameraRig> MakeFixedRig(ZorvVehicleController& vehicle, int index);
// head_rigs.cpp
std::unique_ptr<CameraRig> MakeFirstPersonRig(ZorvVehicleController& vehicle, int index);
std::unique_ptr<CameraRig> MakeCabRig(ZorvVehicleController& vehicle, int index);
// chase_rigs.cpp
std::unique_ptr<CameraRig> MakeFollowRig(ZorvVehicleController& vehicle, int index);
std::unique_ptr<CameraRig> MakeOrbitalRig(ZorvVehicleController& vehicle, int index);
std::unique_ptr<CameraRig> MakeOrbitalThatFollowsRig(ZorvVehicleController& vehicle, int index);

// For an angle that may have gone once round too far.
inline float ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Clamp(angle, min, max);
}

}  // namespace boleia
