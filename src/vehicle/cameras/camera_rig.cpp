/*
 * Gives the camera rigs their shared means: access to their settings, anchors that ride with the
 * vehicle, and the tests that keep a view clear of obstacles and ground.
 */
#include "vehicle/cameras/camera_rig.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kClearance = 0.7f;  // m; the corners of the near plane stay out of a surface
constexpr float kProbeHeight = 1;   // m; more than a camera sinks in one frame

}  // namespace

// Entry() needs vehicle_ and index_, so view_ must be initialised after both, and the entry must
// already have its camera.
CameraRig::CameraRig(ZorvVehicleController& vehicle, int index)
    : vehicle_(vehicle), index_(index), view_(Entry()._camera->object()) {}

const CameraTypeClass& CameraRig::Entry() const {
  return vehicle_._cameras.vehicleCameras.at(index_);
}

const CameraSettingsClass& CameraRig::Settings() const { return vehicle_._cameras.cameraSettings; }

Vec3 CameraRig::Target() const { return Settings().optionalTarget->Position(); }

Object& CameraRig::AddAnchor(std::string_view stem, Vec3 position) const {
  Object& anchor = vehicle_.object().AddChild(std::string(stem) + std::to_string(index_));
  anchor.SetPosition(position);
  return anchor;
}

void CameraRig::DetachIfActive() const {
  View().SetParent(Entry()._camera->Running() ? nullptr : &vehicle_.object());
}

std::optional<Vec3> CameraRig::Obstacle(Vec3 target, Vec3 point) const {
  using Mode = CameraSettingsClass::CollisionDetectionMode;
  const Mode mode = Settings().collilsionDetection;
  if (mode == Mode::NotDetect) return std::nullopt;
  const Object* own = mode == Mode::RayCastAll ? &vehicle_.object() : nullptr;
  const Object* trailer = vehicle_.cameras.trailer.Get();
  Physics& physics = vehicle_.engine().physics;
  auto hit = physics.Linecast(target, point, {.ignore = own});
  // The trailer doesn't count as an obstacle. Having met it, the search goes on from there without
  // it, to find what may stand beyond.
  if (hit && trailer && hit->collider->object().IsWithin(*trailer)) {
    hit = physics.Linecast(hit->point, point, {.ignore = trailer});
  }
  if (!hit) return std::nullopt;
  // Held off the surface along its normal, not back along the line of sight.
  return hit->point + hit->normal * kClearance;
}

void CameraRig::PlaceAboveGround(Vec3 position) const {
  // With ground at 10 m, a camera at 10.2 is probed from 11.2 down to 9.5 and raised to 10.7. One
  // at 10.9 is probed down to 10.2, finds nothing and stays. Starting higher up finds the ground
  // even when the camera is already beneath it.
  const auto ground = vehicle_.engine().physics.Linecast(
      position + kUp * kProbeHeight, position - kUp * kClearance, {.ignore = &vehicle_.object()});
  if (ground) position.y = ground->point.y + kClearance;
  View().SetPosition(position);
}

}  // namespace boleia
