// The driver's arms, and the places on the wheel that the hands go to.
#include "art/kit/mesh_builder.h"
#include "art/vehicles/vehicle_colors.h"
#include "cab/hands.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/cab/pieces.h"

namespace boleia::cab {
namespace {

// Of the right hand's five targets: degrees clockwise from the top of the wheel.
constexpr float kGrips[] = {70, -15, -100, 170, 270};
constexpr float kFingersRange = 5;  // m

// Hinged at the knuckles, and folded away inside the fist until it lets go.
Animator::FlagPose AddFingers(const VehicleBody::Arm& arm, const std::string& name, float side) {
  MeshBuilder m;
  m.Paint(palette::kSkin).Smooth(80).Box({0, 0, 0.024f}, {0.02f, 0.066f, 0.05f}, 0.008f);
  const Quat roll = Euler(0, 0, side * 20), folded = roll * Euler(0, side * -150, 0);
  Object& fingers = arm.fore->AddChild(
      name + "Fingers", arm.hand->LocalPosition() + roll * Vec3(side * 0.02f, 0, 0.025f), folded);
  fingers.Add<MeshRenderer>(MakeMesh(m.Take()), arm.fore->Require<MeshRenderer>().material)
      .SetDrawDistance(kFingersRange);
  return {name + "Open", fingers, folded, roll * Euler(0, side * -25, 0)};
}

}  // namespace

void AddHands(const Vehicle& truck) {
  const VehicleBody& body = truck.body;
  Animator& animator = body.driver->Add<Animator>();
  System_Mao& hands = body.driver->Add<System_Mao>();
  HandsOnRim& rim = body.driver->Add<HandsOnRim>();
  hands.wheel = rim.wheel = body.steeringWheel;
  rim.radius = body.model->steeringWheelRadius;

  for (const Animator::Side which : {Animator::kLeft, Animator::kRight}) {
    const bool right = which == Animator::kRight;
    const float side = right ? 1 : -1;
    const std::string name = right ? "right" : "left";
    const VehicleBody::Arm& arm = body.arms[which];
    // The shoulders come forward, or the top of the rim is just out of reach.
    arm.upper->SetLocalPosition(arm.upper->LocalPosition() + kForward * 0.05f);
    animator.arms[which] = {arm.upper, arm.fore, arm.hand};
    animator.poses.push_back(AddFingers(arm, name, side));

    System_Mao::Targets& targets = right ? hands.rightIkTarget : hands.leftIkTarget;
    for (size_t i = 0; i < targets.size(); ++i) {
      targets[i] =
          body.steeringWheel->AddChild(name + "IkTarget" + (i ? std::to_string(i + 1) : ""),
                                       RimPoint(side * kGrips[i], rim.radius));
    }
    rim.goals[which] = targets[0];
    (right ? hands.hintRight : hands.hintLeft) =
        body.driver->AddChild(right ? "hintRight" : "hintLeft",
                              body.model->driver.arms[which].elbow + Vec3(side * 0.08f, -0.2f, 0));
  }
}

}  // namespace boleia::cab
