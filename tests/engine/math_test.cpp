/*
 * Pins down the conventions of rotations and curves: x is right, y up and z forward, and angles
 * are in degrees, read back from 0 to below 360.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/curve.h"

namespace boleia {
namespace {

TEST(Rotation, FollowsTheLeftHandedConventions) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
  // Right turns to up, then to forward, then back to right.
  EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5);  // z, then x, then y
  EXPECT_LT(Distance(EulerAngles(LookRotation({-1, 0, 0})), {0, 270, 0}), 1e-3);
}

TEST(Rotation, EulerAnglesReadBackAsTheSameRotation) {
  for (const Vec3& angles : {Vec3(10, 200, 350), Vec3(-30, -90, 45), Vec3(90, 40, 0),
                             Vec3(-90, 10, 20), Vec3(120, 0, 0), Vec3(0)}) {
    const Vec3 read = EulerAngles(Euler(angles));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(Euler(read), Euler(angles))), 1, 1e-5);
    EXPECT_TRUE((Bounds{Vec3(0), Vec3(359.999f)}.Contains(read)));
  }
}

TEST(Curve, InterpolatesWithTangentsAndIsLevelBeyondItsKeys) {
  const Curve curve{{{0, 1, 0, 2}, {2, 3, 0, 0}}};
  // Halfway, the values average 2 and the first key's outgoing slope adds 2 * 2 / 8 = 0.5.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 2.5f);
  EXPECT_EQ(curve.Evaluate(-5), 1);
  EXPECT_EQ(curve.Evaluate(5), 3);
  EXPECT_EQ(Curve{}.Evaluate(1), 0);
}

}  // namespace
}  // namespace boleia
