// For looking a map over: a camera that flies, and a way to keep it near the origin.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class RigidBody;

// When its own object strays from the origin, shifts `objects` back by as much.
class FloatingOrigin : public Component {
 public:
  std::vector<Ref<Object>> objects;
  float threshold = 5;  // m, on the level

  void OnPhysicsStep() override;
};

// Turns with the mouse, averaged over some frames, and flies on while "Vertical" is positive.
class SmoothMouseLook : public Component {
 public:
  enum class RotationAxes { MouseXAndY, MouseX, MouseY };

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15, sensitivityY = 15;  // degrees per unit of mouse movement
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float frameCounter = 20;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float Average(std::deque<float>& recent, float latest) const;

  float rotationX = 0, rotationY = 0;
  std::deque<float> rotArrayX, rotArrayY;
  float rotAverageX = 0, rotAverageY = 0;
  Quat originalRotation;
  Ref<RigidBody> rb;
};

}  // namespace boleia
