// The cameras that a finger turns. One that lands on the interface turns none of them.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace boleia {

class Camera;
class WheelCollider;
class ZorvVehicleController;

// Circles its target and keeps its direction in the world. One finger turns it and two zoom.
class TouchOrbit : public Component {
 public:
  Ref<Object> car;
  float distance = 6.4f, minDistance = 0, height = 1.4f;  // m
  float rotationDamping = 2;                              // 1/s

  // Stays at this yaw until it is dragged.
  void Face(float yaw);

  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDisable() override { RotPermitida = ZoomPermitido = false; }

 protected:
  TouchOrbit(float yawSpeed, float heightDivisor)
      : yawSpeed_(yawSpeed), heightDivisor_(heightDivisor) {}

 private:
  void TrackFingers();

  const float yawSpeed_, heightDivisor_;
  float heightDamping = 2;  // 1/s
  float NovaYRot = 0;       // the yaw that it turns towards
  bool RotPermitida = false, ZoomPermitido = false;
  int DedoAtual = 0;
};

struct CamConfig : TouchOrbit {
  CamConfig() : TouchOrbit(10, -0.55f) {}
};
struct CamConfig2 : TouchOrbit {
  CamConfig2() : TouchOrbit(2.5f, -3) {}
};
struct CamMenu : TouchOrbit {
  CamMenu() : TouchOrbit(2.5f, -3) {}
};

// The driver's head: it leans with the pedals, and turns with a finger or with the steering.
class CameraInt : public Component {
 public:
  bool AutoRotation = false;
  Ref<Camera> Truck;  // optional; is given the filters that muffle the cab
  Ref<WheelCollider> WheelRotAux;
  Ref<ZorvVehicleController> Controller;
  float TimeToBack = 5;   // s after a drag
  float QuantidadeZ = 0;  // m back at full throttle

  void AtivaRot() { AutoRotation = true; }
  void DesativaRot() { AutoRotation = false; }

  void OnFirstFrame() override { PosZInicial = object().LocalPosition().z; }
  void OnFrame() override;
  void OnDisable() override { CurrentFinger.reset(); }

 private:
  void AddFilters() const;
  void FollowFinger(float delta);

  float RotY = 0, PosZInicial = 0;
  float CurrentTime = 0;  // s since the drag ended
  bool Back = false;
  std::optional<int> CurrentFinger;
};

class CameraLivre : public Component {
 public:
  float SensibilidadeGiro = 0;   // degrees a second for each pixel
  float SensibilidadeMover = 0;  // m a frame

  // A direction when an arrow is pressed, and 0 when it is let go.
  void MoverX(int value) { step_.x = SensibilidadeMover * value; }
  void MoverY(int value) { step_.y = SensibilidadeMover * value; }
  void MoverZ(int value) { step_.z = SensibilidadeMover * value; }

  void OnFrame() override;

 private:
  Vec3 step_{0};
};

// Marks the small car's cameras; does nothing.
class CameraControlUno : public Component {};

}  // namespace boleia
