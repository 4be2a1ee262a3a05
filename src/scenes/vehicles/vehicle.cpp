#include "scenes/vehicles/vehicle.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "scenes/controls/controls.h"
#include "scenes/vehicles/cameras.h"
#include "scenes/vehicles/effects.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kDoorHeight = 0.5f;  // m: the ground must not block a door

void AddColliders(const Vehicle& vehicle) {
  const std::vector<Bounds>& boxes = vehicle.body.model->colliders;
  const auto longest =
      std::ranges::max_element(boxes, {}, [](const Bounds& box) { return box.Extent().z; });
  Object& others = vehicle.root->AddChild("Colliders");
  for (const Bounds& box : boxes) {
    (&box == &*longest ? *vehicle.root : others).Add<BoxCollider>(box.Extent(), box.Centre());
  }
}

// A steered axle behind the first turns less, about the same point.
float SteeringShare(const std::vector<Axle>& axles, const Axle& axle) {
  return Ratio(axle.z - axles.back().z, axles.front().z - axles.back().z);
}

WheelClass AddWheel(const Vehicle& vehicle, size_t axleIndex, WheelClass::WheelPosition side) {
  const std::vector<Axle>& axles = vehicle.body.model->axles;
  const Axle& axle = axles[axleIndex];
  const bool right = side == WheelClass::WheelPosition::Right;
  const Vec3 hub{(right ? axle.track : -axle.track) / 2, axle.radius, axle.z};

  WheelClass wheel;
  wheel.wheelMesh = vehicle.body.wheels.at(2 * axleIndex + right);
  wheel.wheelCollider = vehicle.root->AddChild("WheelCollider", hub).Add<WheelCollider>();
  wheel.wheelCollider->radius = axle.radius;
  wheel.wheelPosition = side;
  wheel.wheelDrive = axle.driven;
  wheel.wheelTurn = axle.steered;
  wheel.wheelHandBrake = !axle.steered;
  if (axle.steered) wheel.angleFactor = SteeringShare(axles, axle);
  wheel.useCustomBrandWidth = true;
  wheel.customBrandWidth = axle.width;
  return wheel;
}

// The first and last axles carry the main wheels.
void AddWheels(const Vehicle& vehicle) {
  using enum WheelClass::WheelPosition;
  VehicleWheelsClass& wheels = vehicle.controller->_wheels;
  const size_t last = vehicle.body.model->axles.size() - 1;
  wheels.rightFrontWheel = AddWheel(vehicle, 0, Right);
  wheels.leftFrontWheel = AddWheel(vehicle, 0, Left);
  wheels.rightRearWheel = AddWheel(vehicle, last, Right);
  wheels.leftRearWheel = AddWheel(vehicle, last, Left);
  for (size_t axle = 1; axle < last; ++axle) {
    for (const auto side : {Right, Left})
      wheels.extraWheels.push_back(AddWheel(vehicle, axle, side));
  }
}

// At rest half the travel hangs out, and that must leave the model at the height it was made for.
void HangWheels(ZorvVehicleController& controller) {
  for (const WheelClass& wheel : controller._wheels) {
    wheel.wheelCollider->object().Translate(kUp * controller._suspension.vehicleStartHeight / 2.0f);
  }
}

void AddMarkers(const Vehicle& vehicle) {
  ZorvVehicleController& controller = *vehicle.controller;
  controller._vehiclePhysicStabilizers.centerOfMass = vehicle.root->AddChild("centerOfMass");
  for (const Vec3 door : vehicle.body.model->mounts.doors) {
    controller.doorPosition.push_back(vehicle.root->AddChild("doorPos", door + kUp * kDoorHeight));
  }
  if (const auto& fifthWheel = vehicle.body.model->mounts.fifthWheel) {
    vehicle.root->AddChild("Pos_Articulado", *fifthWheel);
  }
  controller._steeringWheel.steeringWheelObject = vehicle.body.steeringWheel;
  // A parent of its own, so that the player can also hide the driver who is seated.
  Object& seated = vehicle.body.root->AddChild("internalPlayerMesh");
  vehicle.body.driver->SetParent(&seated);
  controller._vehicleSettings.internalPlayerMesh = seated;
}

}  // namespace

Vehicle AddVehicle(Scene& scene, const std::string& kind, std::string name, const Pose& pose) {
  const Tuning tuning = LoadTuning(scene.engine(), kind);
  std::string model = kind;
  for (const Data& file : tuning) file.Read("model", model);

  Object& root = scene.Add(std::move(name));
  root.tag = "Player";
  root.Add<RigidBody>();
  const Vehicle vehicle{&root, &root.Add<ZorvVehicleController>(), AddVehicleBody(root, model)};
  vehicle.controller->NomeParaSalvar = "Combustivel_" + kind;
  vehicle.controller->_mainSceneControl = AddMainControl;
  AddColliders(vehicle);
  AddWheels(vehicle);
  AddMarkers(vehicle);
  for (const Data& file : tuning) ReadDrivingSettings(file, *vehicle.controller);
  HangWheels(*vehicle.controller);

  // What is seen and heard: each adds its objects and reads its own tables of the tuning.
  AddVehicleCameras(vehicle, tuning);
  AddVehicleSounds(vehicle, tuning);
  AddVehicleLamps(vehicle, tuning);
  AddVehicleTraces(vehicle, tuning);
  AddVehicleInstruments(vehicle, tuning);

  for (const Data& file : tuning) file.RejectUnread();
  root.SetPose(pose);
  return vehicle;
}

}  // namespace boleia
