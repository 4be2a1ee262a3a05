/*
 * Turns a vehicle's tuning into working cameras. AddVehicleCameras gathers the names of the wanted
 * views and the shared settings from the tuning files, then looks the names up in the catalogue,
 * cameras.toml. AddView makes an inactive object for a view, at the point that PlaceOf works out
 * from the model's bounds, and fills its entry through the Convert functions, which lead to one
 * another for nested tables. The entries join the controller's list in the order of the names.
 * AddLiveMirrors walks that list, so it has to run after this.
 */
#include "scenes/vehicles/cameras.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "vehicle/cameras/hidden_from_view.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Data finds these by the type of their second argument, so they cannot be in an unnamed namespace.

static void ReadHeadMotion(const Data& data, HeadMotionSettings& group) {
  // BOLEIA_SETTING is given a field's name and, for some, a lowest and a highest value. It works
  // on the `data` and `group` in scope, so a function that uses it must keep those two names.
  BOLEIA_SETTING(enableAutomaticMovement);
  BOLEIA_SETTING(displacementSpeed, 0.1f, 3);
  BOLEIA_SETTING(maxHorizontalDisplacement, 3, 15);
  BOLEIA_SETTING(maxVerticalDisplacement, 3, 15);
}

static void Convert(const Data& data, ETSStyleCameraCameraSettingsClass& group) {
  // The head motion keys lie beside the style's own, not in a table of their own, as the same
  // `data` is handed on.
  ReadHeadMotion(data, group);
  BOLEIA_SETTING(sensibility, 1, 20);
  BOLEIA_SETTING(ETS_CameraShift, 0.5f, 3);
}

static void Convert(const Data& data, FirstPersonCameraSettingsClass& group) {
  ReadHeadMotion(data, group);
  BOLEIA_SETTING(sensibility, 1, 20);
  BOLEIA_SETTING(horizontalAngle, 0, 160);
  BOLEIA_SETTING(verticalAngle, 0, 85);
}

static void Convert(const Data& data, FollowPlayerCameraSettingsClass& group) {
  BOLEIA_SETTING(displacementSpeed, 1, 20);
  BOLEIA_SETTING(customLookAt);
}

static void Convert(const Data& data, OrbitalCameraSettingsClass& group) {
  BOLEIA_SETTING(sensibility, 0.01f, 2);
  BOLEIA_SETTING(speedScrool, 0.01f, 2);
  BOLEIA_SETTING(speedYAxis, 0.01f, 2);
  // The ranges of the two distances meet at 20, so a nearest distance within its range cannot
  // exceed a farthest one within its own.
  BOLEIA_SETTING(minDistance, 3, 20);
  BOLEIA_SETTING(maxDistance, 20, 1000);
  BOLEIA_SETTING(invertRotationJoystick);
}

static void Convert(const Data& data, LimitsMoveFixedCameraClass& group) {
  BOLEIA_SETTING(useLimits);
  BOLEIA_SETTING(minPosX);
  BOLEIA_SETTING(maxPosX);
  BOLEIA_SETTING(minPosY);
  BOLEIA_SETTING(maxPosY);
  BOLEIA_SETTING(minPosZ);
  BOLEIA_SETTING(maxPosZ);
}

static void Convert(const Data& data, FixedCameraSettingsClass::RotType& type) {
  // OneOf is told only the words, so it can pick an enumerator only by position: the list must
  // keep the enum's order.
  type = data.OneOf<FixedCameraSettingsClass::RotType>(
      {"LookAtThePlayer", "FixedWithinTheLimits", "FixedInTheInitialRotation"});
}

static void Convert(const Data& data, FixedCameraSettingsClass& group) {
  BOLEIA_SETTING(moveSpeed, 0.5f, 10);
  BOLEIA_SETTING(freezeMovX);
  BOLEIA_SETTING(freezeMovY);
  BOLEIA_SETTING(freezeMovZ);
  // A table of its own, read by the Convert for LimitsMoveFixedCameraClass; the next line's word
  // goes through the one for RotType.
  BOLEIA_SETTING(limits);
  BOLEIA_SETTING(rotationType);
  BOLEIA_SETTING(fixRotationX, -180, 180);
  BOLEIA_SETTING(fixRotationY, -180, 180);
  BOLEIA_SETTING(fixRotationZ, -180, 180);
}

static void Convert(const Data& data, CameraSettingsClass::CollisionDetectionMode& mode) {
  mode = data.OneOf<CameraSettingsClass::CollisionDetectionMode>(
      {"NotDetect", "Linecast", "RayCastAll"});
}

static void Convert(const Data& data, CameraSettingsClass& group) {
  BOLEIA_SETTING(setNearByCode);
  BOLEIA_SETTING(near, 0.01f, 0.5f);
  BOLEIA_SETTING(impactTremor, 0, 0.5f);
  BOLEIA_SETTING(collilsionDetection);
  BOLEIA_SETTING(setLayersAutomatically);
  BOLEIA_SETTING(ETS_StyleCamera);
  BOLEIA_SETTING(followPlayerCamera);
  BOLEIA_SETTING(firstPersonCamera);
  BOLEIA_SETTING(orbitalCamera);
  BOLEIA_SETTING(fixedCamera);
}

static void Convert(const Data& data, CameraTypeClass::RotType& type) {
  type = data.OneOf<CameraTypeClass::RotType>(
      {"LookAtThePlayer", "FirstPerson", "FollowPlayer", "Orbital", "Stop", "StraightStop",
       "OrbitalThatFollows", "ETS_StyleCamera", "FixedCamera"});
}

static void Convert(const Data& data, CameraTypeClass& group) {
  BOLEIA_SETTING(rotationType);
  BOLEIA_SETTING(volume, 0.0001f, 1);
  BOLEIA_SETTING(internalCamera);
}

namespace {

// A point in the vehicle's space. Without `atEye`, `body` counts in shares of the model's size
// from its middle on the ground: x and y are scaled by the far corner, z by half the length and
// then moved to the body's centre. For a body from z = -4 to 2, a z of -1 gives -3 - 1 = -4, the
// very back.
Vec3 PlaceOf(const Data& data, const VehicleModel& model) {
  const Bounds& body = model.bounds;
  const Vec3 from = data.Get("atEye", false) ? model.mounts.eye
                                             : data.Get<Vec3>("body") * Vec3(body.max.x, body.max.y,
                                                                             body.Extent().z / 2) +
                                                   kForward * body.Centre().z;
  // `offset` is added as it is, while `heights` grows with the vehicle: -3 along z means 9 m back
  // for a body 3 m high, but 4.5 m for one of 1.5 m.
  return from + data.Get("offset", Vec3(0)) + data.Get("heights", Vec3(0)) * body.max.y;
}

CameraTypeClass AddView(const Vehicle& vehicle, const Data& view) {
  Object& object = vehicle.root->AddChild(view.Key(), PlaceOf(view, *vehicle.body.model),
                                          Euler(view.Get("angles", Vec3(0))));
  object.SetActive(false);
  // The driver's head would otherwise surround a camera placed at the eye.
  if (view.Get("atEye", false)) object.Add<HiddenFromView>().hidden = vehicle.body.driverHead;
  auto entry = view.As<CameraTypeClass>();
  entry._camera = object.Add<Camera>();
  view.Read("fieldOfView", entry._camera->fieldOfView);
  // A view without this key gets no filter. With it, the filter sits on the camera's object, and
  // so goes on and off with the view.
  if (view.Has("cutoffFrequency")) {
    object.Add<AudioLowPassFilter>().cutoffFrequency = view["cutoffFrequency"].Within(200, 20000);
  }
  // Has to follow every read of the view, those in PlaceOf and Convert included, or keys that are
  // in use would count as unread.
  view.RejectUnread();
  return entry;
}

}  // namespace

void AddVehicleCameras(const Vehicle& vehicle, const Tuning& tuning) {
  const Data catalogue = vehicle.root->scene().engine().LoadData("cameras.toml");
  // Bound by position, not by name: the two members must keep their order in the class.
  auto& [entries, settings] = vehicle.controller->_cameras;
  std::vector<std::string> names;
  for (const Data& file : tuning) {
    // A file may leave the cameras out. Where two files give the same setting, the later one's
    // value stands.
    if (!file.Has("_cameras")) continue;
    file["_cameras"].Read("views", names);
    file["_cameras"].Read("cameraSettings", settings);
  }
  settings.optionalTarget =
      vehicle.root->AddChild("targetCameras", PlaceOf(catalogue["target"], *vehicle.body.model));
  for (const std::string& name : names)
    entries.push_back(AddView(vehicle, catalogue["views"][name]));
}

}  // namespace boleia
