/*
 * Places the driver's hands on the turning wheel. In each frame System_Mao adds the wheel's
 * movement to a running angle, from which PoseHand picks a pose for each hand's goal; HandsOnRim
 * then slides the goals along the rim. SetGoals passes them to the animator when it solves its
 * inverse kinematics. One routine serves both hands, mirrored by the sign of side.
 */
#include "cab/hands.h"

#include "engine/engine.h"
#include "engine/scene/listeners.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kMostTurn = 340, kMostBend = 60;  // degrees
constexpr float kShift = 0.0013f;                 // m for each degree of bend
constexpr float kFarShift = 0.0016f;
constexpr float kSlideRate = 22;  // 1/s

void Blend(Object& goal, const Object& from, const Object& to, float t) {
  goal.SetPose({Lerp(from.Position(), to.Position(), t), Lerp(from.Rotation(), to.Rotation(), t)});
}

Pose Bent(const Pose& grip, float degrees, float side, Vec3 shift) {
  return {grip.position + shift, grip.rotation * Euler(-degrees, 0, side * degrees / 2)};
}

void Aim(Arm& arm, const Object& goal, const Object& hint, float weight) {
  arm.goal = goal.WorldPose();
  arm.elbowHint = hint.Position();
  arm.positionWeight = arm.rotationWeight = arm.hintWeight = weight;
}

}  // namespace

// The wheel may have gone round unseen, and its rotation alone does not say which way.
void System_Mao::OnEnable() {
  const auto* vehicle = object().GetInParent<ZorvVehicleController>();
  if (!vehicle) return;
  const VolantSettingsClass& steering = vehicle->_steeringWheel;
  turn_ = Ratio(vehicle->finalAngleDegress, steering.maxAngle) * steering.numberOfTurns * 360;
}

void System_Mao::OnFirstFrame() {
  anim = object().Require<Animator>();
  anim->onInverseKinematics.Add(Calls(*this, &System_Mao::SetGoals));
  const auto capture = [](const Targets& targets) {
    // PoseHand overwrites the goal and the fifth target, so their rest poses have to be taken
    // once, before it first runs.
    return Defaults{targets[0]->LocalPose(), targets[2]->LocalPose(), targets[4]->LocalPose()};
  };
  rightHandDefault = capture(rightIkTarget);
  leftHandDefault = capture(leftIkTarget);
}

void System_Mao::OnFrame() {
  // The short way round from the old angle keeps the count going past the half turn: from 170, a
  // wheel that now reads -170 adds 20 and gives 190. It holds as long as the wheel moves less than
  // half a turn between frames.
  turn_ += DeltaAngle(turn_, -wheel->LocalEuler().z);
  // turn_ itself stays unclamped, so it is still in step with the wheel when that comes back from
  // beyond the limit.
  steerangle = Clamp(turn_, -kMostTurn, kMostTurn);
  // At its third grip the right wrist's angle counts from the other side.
  rightHandAngle =
      PoseHand(rightIkTarget, rightHandDefault, 1, "rightOpen") * (steerangle > 200 ? -1 : 1);
  leftHandAngle = PoseHand(leftIkTarget, leftHandDefault, -1, "leftOpen");
}

float System_Mao::PoseHand(const Targets& targets, const Defaults& rest, float side,
                           std::string_view open) {
  const auto& [goal, second, third, fourth, fifth] = targets;
  const float s = steerangle * side;
  // s is positive when the wheel is turned towards this hand's side. The bend grows from 0 at -40
  // to 60 at -100 and stays there to -190. Beyond that the hand has its fifth grip and bends
  // afresh, from 0 at -280 to 60 at -340.
  float bend = Clamp(s < -190 ? -s - 280 : -40 - s, 0, kMostBend);
  goal->SetLocalPose(Bent(rest.goal, bend, side, kRight * (-side * kShift * bend)));

  // The steps below run in order and later ones replace the goal set by earlier ones. This one
  // goes from rest at 60 to the second target at 90, so 75 is half way.
  if (s > 60) Blend(*goal, *goal, *second, s / 30 - 2);
  if (s > 90) Blend(*goal, *second, *third, s / 30 - 3);
  if (s > 110) {
    goal->SetLocalPose(Bent(third->LocalPose(), kMostBend, side, kForward * (kShift * kMostBend)));
  }
  if (s > 200) {
    // The wrist unbends from 60 at 200 to 0 at 260, so 230 gives 30. This is also the angle
    // returned.
    bend = Clamp(260 - s, 0, kMostBend);
    goal->SetLocalPose(Bent(rest.third, bend, side, kForward * (kShift * bend)));
  }

  if (s < -110) Blend(*goal, *goal, *fourth, s / -50 - 2);
  if (s < -150) Blend(*goal, *goal, *fifth, s / -50 - 3);
  if (s < -190) fifth->SetLocalPose(Bent(rest.fifth, bend, side, kForward * (-kFarShift * bend)));

  // The hand is open only while it travels between grips.
  anim->SetBool(open, (s > 60 && s <= 110) || (s < -110 && s >= -190));
  return bend;
}

void System_Mao::SetGoals() {
  Aim(anim->arms[Animator::kLeft], *leftIkTarget[0], *hintLeft, ikWeightLeft1);
  Aim(anim->arms[Animator::kRight], *rightIkTarget[0], *hintRight, ikWeightRight1);
}

Vec3 RimPoint(float degrees, float radius) {
  return Vec3(std::sin(Radians(degrees)), std::cos(Radians(degrees)), 0) * radius;
}

float HandsOnRim::AngleOf(const Object& goal) const {
  const Vec3 local = wheel->InverseTransformPoint(goal.Position());
  // x comes first so that 0 is the wheel's top and 90 its +x side, as in RimPoint. Depth and
  // distance from the hub are dropped.
  return Degrees(std::atan2(local.x, local.y));
}

void HandsOnRim::OnFirstFrame() { angles_ = {AngleOf(*goals[0]), AngleOf(*goals[1])}; }

void HandsOnRim::OnFrame() {
  for (size_t i = 0; i < goals.size(); ++i) {
    angles_[i] = LerpAngle(angles_[i], AngleOf(*goals[i]), kSlideRate * engine().time.delta);
    goals[i]->SetPosition(wheel->TransformPoint(RimPoint(angles_[i], radius)));
  }
}

}  // namespace boleia
