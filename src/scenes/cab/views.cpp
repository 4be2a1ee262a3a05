// What the cab adds to the vehicle's own views.
#include "cab/adjustment.h"
#include "cab/touch_cameras.h"
#include "cab/visibility.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "scenes/cab/pieces.h"
#include "scenes/each_frame.h"
#include "scenes/vehicles/extras.h"
#include "vehicle/effects/fittings.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::cab {
namespace {

// Adds one more view to the vehicle's own list, so it has to run before anything copies that list
// or keeps an iterator into it.
void AddTouchOrbit(const Cab& cab) {
  auto& [views, settings] = cab.truck.controller->_cameras;
  const Vec3 size = cab.truck.body.model->bounds.Extent();
  Object& object = cab.scene.Add("CamConfig2");
  object.SetActive(false);
  auto& orbit = object.Add<CamConfig2>();
  orbit.car = settings.optionalTarget;
  // Half the truck's length goes into both distances, to keep the camera clear of the bodywork:
  // for a truck 16 m long it starts 17 m away and comes no nearer than 10.
  orbit.minDistance = size.z / 2 + 2;
  orbit.distance = size.z / 2 + 9;
  orbit.height = size.y;
  orbit.Face(cab.truck.root->WorldEuler().y + 50);
  views.push_back(
      {._camera = object.Add<Camera>(), .rotationType = CameraTypeClass::RotType::Stop});
}

// Puts a new object between the seat and the camera, so that the head can move without shifting
// the seat's adjustment. The closure that runs each frame holds its own Refs, since it outlives
// this call.
CameraInt& AddHead(const Cab& cab, Object& seat, Camera& camera) {
  Object& object = seat.AddChild("CameraInt");
  camera.object().SetParent(&object);
  CameraInt& head = object.Add<CameraInt>();
  head.Truck = camera;
  head.Controller = cab.truck.controller;
  head.WheelRotAux = cab.truck.controller->_wheels.leftFrontWheel.wheelCollider;
  cab.settings["seat"].Read("QuantidadeZ", head.QuantidadeZ);
  // A drag in another view is not meant for it.
  object.Add<EachFrame>(
      [head = Ref(head), camera = Ref(camera)] { head->SetEnabled(camera->Running()); });
  return head;
}

Object& DrawOnDemand(Object& mirrorCamera, const Camera& eye, bool passengerSide,
                     const Data& data) {
  auto& mirror = mirrorCamera.Add<RetrovisorVehicle>();
  mirror.cam = mirrorCamera.Require<Camera>();
  // Switched off so that the engine does not draw the mirror by itself each frame;
  // RetrovisorVehicle holds the camera instead.
  mirror.cam->SetEnabled(false);
  mirror.cameraPlayer = eye.object();
  mirror.carona = passengerSide;
  data.Read("valorMotorista", mirror.valorMotorista);
  data.Read("valorCarona", mirror.valorCarona);
  data.Read("anguloLimite", mirror.anguloLimite);
  return mirrorCamera;
}

}  // namespace

Seat AddViews(const Cab& cab) {
  const Vehicle& truck = cab.truck;
  AddTouchOrbit(cab);
  const auto& views = truck.controller->_cameras.vehicleCameras;
  // Copied in the same order, so an index into the vehicle's views is also an index into
  // functions.cameras.
  for (const CameraTypeClass& view : views) cab.functions.cameras.push_back(view._camera);
  const auto inside = std::ranges::find(views, true, &CameraTypeClass::internalCamera);
  if (inside == views.end()) throw SceneError("the cab needs a view from the driver's seat");
  Camera& camera = *inside->_camera;

  Object& seat = truck.root->AddChild("CameraMotorista", truck.body.model->mounts.eye);
  auto& adjuster = seat.Add<Trunel_Regulagem>();
  adjuster.CameraMotorista = seat;
  cab.settings["seat"].Read("moveRate", adjuster.SensibilidadeRegulagemCamera);
  cab.settings["seat"].Read("turnRate", adjuster.VelocidadeRotação);

  // Must come before the lookup below, which requires a Mirrors on the truck. Index 0 is taken as
  // the left mirror and 1 as the right, the passenger's.
  AddLiveMirrors(truck);
  const auto& mirrors = truck.root->Require<Mirrors>().camerasArray;
  adjuster.EspelhoEsquerdo = DrawOnDemand(*mirrors.at(0), camera, false, cab.settings["mirrors"]);
  adjuster.EspelhoDireito = DrawOnDemand(*mirrors.at(1), camera, true, cab.settings["mirrors"]);

  Object& ownViews = truck.root->AddChild("CamerasVeh");
  ownViews.Add<VehicleViews>().vehicle = truck.controller;
  cab.functions.hud.Fill("CamerasVeh", ownViews);
  // The view is the position in the vehicle's list: 2 if the third view is the first internal one.
  // It comes from the iterator found above, so nothing in between may add to that list.
  return {static_cast<int>(inside - views.begin()), camera, AddHead(cab, seat, camera), adjuster};
}

Camera& AddFreeCamera(const Cab& cab) {
  Object& object = cab.scene.Add("CameraLivre");
  // Made inactive before the listener and the camera are added, so that neither starts up beside
  // the cab's own.
  object.SetActive(false);
  auto& flight = object.Add<CameraLivre>();
  cab.settings["freeCamera"].Read("SensibilidadeGiro", flight.SensibilidadeGiro);
  cab.settings["freeCamera"].Read("SensibilidadeMover", flight.SensibilidadeMover);
  object.Add<AudioListener>();
  cab.functions.hud.Fill("CameraLivre", object);
  Camera& camera = object.Add<Camera>();
  camera.nearClip = 0.2f;
  return camera;
}

}  // namespace boleia::cab
