// What goes on round a truck while it stands in a workshop, and the lamps that it leaves with.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace boleia {

class Light;
class Oficina;
class Slider;
class ZorvSceneController;
class ZorvVehicleController;
struct Material;

// While it runs the truck cannot be driven or left, and only its springs move.
class Chocks : public Component {
 public:
  Ref<ZorvVehicleController> truck;
  Ref<ZorvSceneController> controls;

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnDisable() override;
};

// Circles the truck under a finger, and keeps all of it in the part of the screen left of the menu.
class OrbitCamera : public Component {
 public:
  Ref<Object> truck;
  Vec3 focus{0};        // on the truck
  float radius = 4;     // m round the focus that must show
  float distance = 10;  // m
  float menuWidth = 0;  // in screen heights

  // Swings round to look along this heading, relative to the truck's.
  void SwingTo(float yaw) { wantedYaw_ = yaw_ + DeltaAngle(yaw_, yaw); }

  void OnEnable() override;
  void OnAfterFrame() override;

 private:
  void FollowFingers();

  float yaw_ = 0, wantedYaw_ = 0, pitch_ = 0;  // degrees
  float zoom_ = 1;
};

// Unless the chosen colour is plain white, it shows in the workshop and while the lamps are on.
class ColoredLamps : public Component {
 public:
  Ref<ZorvVehicleController> truck;
  Ref<Object> workshop;  // active while inside
  Ref<Object> shown;
  Ref<Light> cabLight;
  std::shared_ptr<Material> chosen;

  // Comes after the saver's.
  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  Color color_;
};

// Keeps a part of the body that lies on the ground there, however the body is raised or lowered.
class KeptOnTheGround : public Component {
 public:
  Ref<Oficina> wheelsOf;

  void OnAfterFrame() override;
};

// The workshop's sliders hold the springs, so the driver's own height switch has to move them.
class HeightSwitchLink : public Component {
 public:
  Ref<ZorvVehicleController> truck;
  std::vector<Ref<Slider>> sliders;

  void OnFrame() override;

 private:
  int index_ = 0;
};

}  // namespace boleia
