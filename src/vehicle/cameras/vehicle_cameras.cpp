/*
 * Runs a vehicle's cameras through one rig per entry of its camera list, each made from a table
 * that the entry's rotation type indexes. SetCameras builds the rigs in the order of the entries,
 * and indexCamera picks both rig and entry, so the two lists have to stay in step. EnableCameras
 * turns the camera objects on and off and raises a flag; the next CamerasManager call that gets
 * past its checks then resets the rigs, updates volume and camera type, and moves the active rig.
 * Impacts run beside this, as a routine that jolts the view over a few short waits.
 */
#include "vehicle/cameras/vehicle_cameras.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "vehicle/cameras/camera_rig.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kDistantNear = 0.5f;    // m
constexpr float kSlowestClock = 0.02f;  // below this the game counts as paused
constexpr float kLongestStride = 15;    // m in a frame; no camera should fly after a longer one
constexpr int kJolts = 3;
// Three jolts of this length make a shake of about a tenth of a second.
constexpr float kJoltSeconds = 0.033f;

struct Kind {
  decltype(&MakeStopRig) makeRig;
  int cameraTypeIndice;
  bool close;        // to the bodywork, and so in need of the short near plane
  float shakeShare;  // of impactTremor; those that get it all find their own way back
};

// In the order of CameraTypeClass::RotType.
// clang-format off
constexpr Kind kKinds[] = {
  {MakeLookAtRig,             kCameraUnsteered,   false, 0.5f},
  {MakeFirstPersonRig,        kCameraLooksAround, true,  0.1f},
  {MakeFollowRig,             kCameraUnsteered,   false, 1},
  {MakeOrbitalRig,            kCameraOrbits,      false, 1},
  {MakeStopRig,               kCameraUnsteered,   true,  0.5f},
  {MakeStraightStopRig,       kCameraUnsteered,   true,  0.5f},
  {MakeOrbitalThatFollowsRig, kCameraOrbits,      false, 1},
  {MakeCabRig,                kCameraLooksAround, true,  0.1f},
  {MakeFixedRig,              kCameraUnsteered,   true,  1},
};
// clang-format on

const Kind& KindOf(const CameraTypeClass& entry) {
  // The enum's value is the row number, so a new rotation type needs its row at the same place in
  // the table.
  return kKinds[static_cast<size_t>(entry.rotationType)];
}

void ReplaceMissingCamera(CameraTypeClass& entry, Object& vehicle, int index) {
  LogError(
      "No camera was associated with variable '_cameras.cameras [{}]', therefore an orbital camera "
      "will be automatically created in its place.",
      index);
  entry._camera = vehicle.AddChild(fmt::format("OrbitalCamera{}", index)).Add<Camera>();
  // Changes the vehicle's own settings entry. SetCameras looks up the kind only afterwards, so
  // near plane and rig both suit the new camera.
  entry.rotationType = CameraTypeClass::RotType::Orbital;
}

void GiveEars(Object& view, bool muffled) {
  // Adds only what the object lacks, so a filter set up in the scene keeps its own values.
  if (!view.Get<AudioListener>()) view.Add<AudioListener>();
  if (!muffled) return;
  if (!view.Get<AudioLowPassFilter>()) view.Add<AudioLowPassFilter>().cutoffFrequency = 4000;
  if (!view.Get<AudioDistortionFilter>()) view.Add<AudioDistortionFilter>().level = 0.1f;
}

}  // namespace

VehicleCameras::VehicleCameras(ZorvVehicleController& vehicle) : vehicle_(vehicle) {}
VehicleCameras::~VehicleCameras() = default;

void VehicleCameras::SetCameras() {
  auto& [entries, settings] = vehicle_._cameras;
  Object& root = vehicle_.object();
  if (settings.setLayersAutomatically &&
      settings.collilsionDetection == CameraSettingsClass::CollisionDetectionMode::Linecast) {
    root.SetLayerRecursively(kIgnoreRaycastLayer);
  }
  changeTypeCamera = false;
  vehicle_.cameraTypeIndice = kCameraNotYetKnown;
  // CamerasManager reads this object's position without a check, so there has to be one by the
  // time it runs. The stand-by sits 2 above the vehicle's origin.
  if (!settings.optionalTarget) settings.optionalTarget = root.AddChild("targetCameras", {0, 2, 0});

  for (int i = 0; i < std::ssize(entries); ++i) {
    CameraTypeClass& entry = entries[i];
    if (!entry._camera) ReplaceMissingCamera(entry, root, i);
    Camera& camera = *entry._camera;
    camera.object().tag = "MainCamera";
    if (settings.setNearByCode)
      camera.nearClip = KindOf(entry).close ? settings.near : kDistantNear;
    GiveEars(camera.object(), entry.internalCamera);
    rigs_.push_back(KindOf(entry).makeRig(vehicle_, i));
  }
}

// kNone is -1, which matches no index, so the loop then turns every camera off and none comes on.
// Entries may still lack a camera here, because SetCameras fills those in and may run later.
void VehicleCameras::EnableCameras(int nextIndex) {
  const auto& entries = vehicle_._cameras.vehicleCameras;
  if (entries.empty()) return;
  // Off before on, so that two views never overlap in what they hide or hear.
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (entries[i]._camera && i != nextIndex) entries[i]._camera->object().SetActive(false);
  }
  if (nextIndex != kNone && entries.at(nextIndex)._camera) {
    entries[nextIndex]._camera->object().SetActive(true);
  }
  vehicle_.cameraTypeIndice = kCameraNotYetKnown;
  changeTypeCamera = true;
}

CameraRig& VehicleCameras::ActiveRig() const { return *rigs_.at(vehicle_.indexCamera); }

void VehicleCameras::Reinitialise() {
  const CameraTypeClass& entry = vehicle_._cameras.vehicleCameras.at(vehicle_.indexCamera);
  vehicle_.cameraTypeIndice = KindOf(entry).cameraTypeIndice;
  vehicle_.engine().audio.listenerVolume = entry.volume;
  // Resets the inactive rigs too, since what each remembers of the vehicle's motion or place is
  // just as stale for them.
  for (const auto& rig : rigs_) rig->Reset();
}

void VehicleCameras::CamerasManager() {
  const Clock& time = vehicle_.engine().time;
  if (rigs_.empty() || time.scale <= kSlowestClock || !vehicle_.DrivenByPlayer()) return;
  const Vec3 target = vehicle_._cameras.cameraSettings.optionalTarget->Position();
  // lastTarget_ stands still while the check above returns early. A vehicle that has moved 20 m by
  // the time the player takes over therefore counts as teleported, while a stride of 10 m does
  // not.
  const bool teleported = Distance(std::exchange(lastTarget_, target), target) > kLongestStride;
  // The exchange goes first so that it always clears the flag; behind a true teleported it would
  // be skipped, and the rigs would be reset again a frame later.
  if (std::exchange(changeTypeCamera, false) || teleported) Reinitialise();
  ActiveRig().Move({.target = target,
                    .look = {vehicle_.mouseXInput, vehicle_.mouseYInput},
                    .zoom = vehicle_.mouseScrollWheelInput,
                    .delta = time.delta,
                    .timeScale = time.scale,
                    .trailerLength = trailer ? trailerLength : 0});
}

void VehicleCameras::ShakeOnImpact() {
  const float tremor = vehicle_._cameras.cameraSettings.impactTremor;
  if (rigs_.empty() || tremor <= 0) return;
  const float share = KindOf(vehicle_._cameras.vehicleCameras.at(vehicle_.indexCamera)).shakeShare;
  // A tremor of 0.5 on a kind with share 0.1 gives jolts of up to 0.05 on each axis, taken back at
  // the end. A kind with share 1 gets the full 0.5 and is not put back here.
  vehicle_.StartRoutine(ShakeCameras(tremor * share, share < 1));
}

// Takes back only its own jolts, so that neither a second shake nor a change of view meanwhile
// leaves a camera out of place.
Routine VehicleCameras::ShakeCameras(float shakeValue, bool returnStartPosition) {
  const Ref<Object> view = ActiveRig().View();
  const auto draw = [&] { return vehicle_.engine().random.Range(-shakeValue, shakeValue); };
  Vec3 moved{0};
  for (int i = 0; i < kJolts; ++i) {
    const Vec3 jolt{draw(), draw(), draw()};
    // Each jolt starts from where the last one left the view, so three of up to 0.05 can add up to
    // 0.15 on an axis.
    view->SetLocalPosition(view->LocalPosition() + jolt);
    moved += jolt;
    co_await Seconds(kJoltSeconds);
  }
  if (returnStartPosition) view->SetLocalPosition(view->LocalPosition() - moved);
}

}  // namespace boleia
