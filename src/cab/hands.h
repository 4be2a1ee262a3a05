// The driver's hands, which go hand over hand as the steering wheel turns.
#pragma once

#include <array>
#include <string_view>

#include "engine/anim/animator.h"

namespace boleia {

// Beside the driver's Animator.
class System_Mao : public Component {
 public:
  // The first is the goal that moves. With the wheel turned towards the hand's own side it passes
  // the second to grip at the third; turned away, it passes the fourth to grip at the fifth. All
  // five share a parent that turns with the wheel.
  using Targets = std::array<Ref<Object>, 5>;

  Ref<Object> wheel;  // rests at no local rotation and turns about z
  float ikWeightLeft1 = 1, ikWeightRight1 = 1;
  Targets leftIkTarget, rightIkTarget;
  Ref<Object> hintLeft, hintRight;
  float steerangle = 0;                         // degrees clockwise
  float rightHandAngle = 0, leftHandAngle = 0;  // degrees that each wrist is bent

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // Local poses of the goal and of the two other grips.
  struct Defaults {
    Pose goal, third, fifth;
  };

  // `side` is 1 for the right hand and -1 for its mirror image. Returns the wrist's angle.
  float PoseHand(const Targets& targets, const Defaults& rest, float side, std::string_view open);
  void SetGoals();

  Ref<Animator> anim;
  Defaults rightHandDefault, leftHandDefault;
  float turn_ = 0;  // degrees, counted past the half turn
};

// After System_Mao: moves its goals to the nearest point of the rim, so that a hand that changes
// its grip slides round rather than cutting across.
class HandsOnRim : public Component {
 public:
  Ref<Object> wheel;
  float radius = 0;  // m
  std::array<Ref<Object>, 2> goals;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float AngleOf(const Object& goal) const;

  std::array<float, 2> angles_{};  // degrees clockwise from the wheel's own top
};

// On the wheel, so many degrees clockwise from its top.
Vec3 RimPoint(float degrees, float radius);

}  // namespace boleia
