// The camera stage of a vehicle: sets its cameras up, switches between them and moves the active
// one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "vehicle/cameras/camera_settings.h"

namespace boleia {

class CameraRig;
class ZorvVehicleController;

// The values of `cameraTypeIndice`, which tell the on-screen controls what the camera responds to.
inline constexpr int kCameraNotYetKnown = -1;
inline constexpr int kCameraUnsteered = 0;
inline constexpr int kCameraOrbits = 1;
inline constexpr int kCameraLooksAround = 2;

class VehicleCameras {
 public:
  static constexpr int kNone = -1;

  // What is being towed. It is no obstacle, and the chase views draw back to keep it in sight.
  Ref<Object> trailer;
  float trailerLength = 0;  // m that it adds to the vehicle

  explicit VehicleCameras(ZorvVehicleController& vehicle);
  ~VehicleCameras();

  // At the vehicle's first frame. Also hides the vehicle from line casts if the settings ask.
  void SetCameras();
  // Activates that camera alone, or none. May be called before SetCameras.
  void EnableCameras(int nextIndex);
  // After every frame. Does nothing unless the player drives and the game is running.
  void CamerasManager();
  // Shakes the active camera as hard as suits its kind.
  void ShakeOnImpact();

 private:
  Routine ShakeCameras(float shakeValue, bool returnStartPosition);
  void Reinitialise();
  CameraRig& ActiveRig() const;

  ZorvVehicleController& vehicle_;
  std::vector<std::unique_ptr<CameraRig>> rigs_;  // one for each camera
  bool changeTypeCamera = false;
  Vec3 lastTarget_{0};
};

}  // namespace boleia
