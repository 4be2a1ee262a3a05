// The cameras that a vehicle carries, and how each kind behaves.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace boleia {

class Camera;
class Object;

struct CameraTypeClass {
  enum class RotType {
    LookAtThePlayer,     // stays where it is and turns towards the target
    FirstPerson,         // looks around from its place
    FollowPlayer,        // chases a point behind the vehicle
    Orbital,             // circles the target under look and zoom input
    Stop,                // goes with whatever it hangs on
    StraightStop,        // the same, but keeps the horizon level
    OrbitalThatFollows,  // chases, and circles while there is input
    ETS_StyleCamera,     // the driver's head, which leans out of the window
    FixedCamera,         // keeps an offset from the target, in the world's axes
  };

  Ref<Camera> _camera;  // empty: an orbital one is made
  RotType rotationType = RotType::LookAtThePlayer;
  float volume = 1;             // of everything heard through this camera
  bool internalCamera = false;  // hears the world muffled
};

// The head sways with the vehicle's accelerations.
struct HeadMotionSettings {
  bool enableAutomaticMovement = true;
  float displacementSpeed = 2;
  int maxHorizontalDisplacement = 4;  // degrees for each rad/s² of yaw
  int maxVerticalDisplacement = 7;    // degrees
};

struct ETSStyleCameraCameraSettingsClass : HeadMotionSettings {
  float sensibility = 7;          // degrees for each unit of look input
  float ETS_CameraShift = 0.55f;  // m that the head leans out to the left
};

struct FirstPersonCameraSettingsClass : HeadMotionSettings {
  float sensibility = 10;      // degrees for each unit of look input
  float horizontalAngle = 65;  // degrees to each side
  float verticalAngle = 20;    // degrees up and down
};

struct FollowPlayerCameraSettingsClass {
  float displacementSpeed = 12;  // 1/s
  bool customLookAt = false;     // turn smoothly rather than at once
};

struct OrbitalCameraSettingsClass {
  float sensibility = 0.8f;
  float speedScrool = 1;
  float speedYAxis = 0.5f;
  float minDistance = 5;    // m
  float maxDistance = 500;  // m
  bool invertRotationJoystick = true;
};

// A box in the world that a fixed camera stays in.
struct LimitsMoveFixedCameraClass {
  bool useLimits = false;
  float minPosX = -5000, maxPosX = 5000;
  float minPosY = -1000, maxPosY = 1000;
  float minPosZ = -5000, maxPosZ = 5000;
};

struct FixedCameraSettingsClass {
  enum class RotType { LookAtThePlayer, FixedWithinTheLimits, FixedInTheInitialRotation };

  float moveSpeed = 5;  // 1/s
  bool freezeMovX = false, freezeMovY = true, freezeMovZ = false;
  LimitsMoveFixedCameraClass limits;
  RotType rotationType = RotType::FixedInTheInitialRotation;
  float fixRotationX = 30, fixRotationY = 0, fixRotationZ = 0;  // for FixedWithinTheLimits
};

struct CameraSettingsClass {
  // Linecast sees only the nearest collider, so the vehicle must be on a layer that rays ignore.
  enum class CollisionDetectionMode { NotDetect, Linecast, RayCastAll };

  Ref<Object> optionalTarget;  // what the cameras aim at; empty: 2 m above the vehicle's origin
  bool setNearByCode = true;
  float near = 0.03f;         // m, the near plane of the cameras that sit on the vehicle
  float impactTremor = 0.1f;  // m
  CollisionDetectionMode collilsionDetection = CollisionDetectionMode::RayCastAll;
  bool setLayersAutomatically = true;
  ETSStyleCameraCameraSettingsClass ETS_StyleCamera;
  FollowPlayerCameraSettingsClass followPlayerCamera;
  FirstPersonCameraSettingsClass firstPersonCamera;
  OrbitalCameraSettingsClass orbitalCamera;
  FixedCameraSettingsClass fixedCamera;
};

struct VehicleCamerasClass {
  std::vector<CameraTypeClass> vehicleCameras;
  CameraSettingsClass cameraSettings;
};

}  // namespace boleia
