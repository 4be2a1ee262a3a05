/*
 * Bends a two-bone limb towards a goal by the law of cosines, with the elbow on the hint's side of
 * the line from shoulder to target.
 */
#include "engine/anim/arm.h"

namespace boleia {

void Arm::Reach() const {
  const Vec3 shoulder = upper->Position();
  const Vec3 target = Lerp(hand->Position(), goal.position, positionWeight);
  const Vec3 hint = Lerp(fore->Position(), elbowHint, hintWeight);
  const float first = Length(fore->LocalPosition()), second = Length(hand->LocalPosition());
  const float span = Distance(shoulder, target);

  const Vec3 along = Normalized(target - shoulder);
  const Vec3 out = Normalized(ProjectOnPlane(hint - shoulder, along));
  // Cosine of the angle at the shoulder. Bones of 3 and 4 with a span of 5 give (9 + 25 - 16) / 30
  // = 0.6; a span of 10 gives 1.55, clamped to 1.
  const float cosine =
      Clamp(Ratio(first * first + span * span - second * second, 2 * first * span), -1, 1);
  const Vec3 elbow = shoulder + first * (along * cosine + out * std::sqrt(1 - cosine * cosine));

  const Vec3 up = upper->Parent() ? upper->Parent()->Up() : kUp;
  upper->LookAt(elbow, up);
  // Comes after upper, whose turn carries fore along.
  fore->LookAt(target, up);
  hand->SetRotation(Slerp(hand->Rotation(), goal.rotation, rotationWeight));
}

}  // namespace boleia
