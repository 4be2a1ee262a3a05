// The driver, in a cap, with both hands on the wheel.
#include "art/vehicles/assembly.h"

namespace boleia {
namespace {

constexpr Color kShirt = Color::Hex(0xD8DDE2), kJeans = Color::Hex(0x34496B);

MeshData SeatedBody(Vec3 eye, float sill) {
  MeshBuilder m;
  const auto placed = m.At(eye);
  const auto ring = [](float y, float z, Vec2 radii) { return AtY(Ellipse({0, z}, radii, 8), y); };
  m.Paint(kShirt).Loft({ring(-0.72f, 0, {0.18f, 0.13f}), ring(-0.27f, -0.07f, {0.21f, 0.11f}),
                        ring(-0.18f, -0.08f, {0.07f, 0.06f})});
  // The feet stay at least 10 cm above the sill: with a sill of 0.4 and the eye at 1.2 they stop
  // 0.7 below the eye, not 0.98.
  m.Paint(kJeans).Mirrored([&] {
    m.Tube({{0.09f, -0.68f, 0},
            {0.15f, -0.66f, 0.45f},
            {0.15f, std::max(-0.98f, sill + 0.1f - eye.y), 0.7f}},
           0.075f, 5);
  });
  return m.Take();
}

MeshData Head(Vec3 eye, Color cap) {
  MeshBuilder m;
  // The eye looks out from the front of the head, so the head's middle is 7 cm behind it.
  const auto placed = m.At(eye - kForward * 0.07f);
  m.Paint(palette::kSkin)
      .Ellipsoid({0, -0.02f, 0}, {0.085f, 0.115f, 0.1f}, 8)
      .Cylinder({0, -0.2f, 0}, {0, -0.08f, 0}, 0.048f, 5);
  m.Paint(cap)
      .Lathe({{0.098f, 0.03f}, {0.08f, 0.09f}, {0, 0.115f}}, 8)
      .Box({0, 0.036f, 0.12f}, {0.14f, 0.012f, 0.1f});
  m.Paint(palette::kBlackPlastic)
      .Box({0, 0, 0.085f}, {0.13f, 0.03f, 0.03f})
      .Box({0, -0.06f, 0.088f}, {0.06f, 0.014f, 0.015f});
  return m.Take();
}

DriverArm Arm(Vec3 shoulder, Vec3 hand, float side) {
  // The elbow is bent enough for the hand to reach the top of the rim.
  const Vec3 elbow = Lerp(shoulder, hand, 0.5f) + Vec3(side * 0.07f, -0.17f, 0);
  // Both halves are built along z from their own joint, to the lengths measured here, so they meet
  // once each is turned towards the next joint.
  const float upper = Distance(shoulder, elbow), fore = Distance(elbow, hand);
  MeshBuilder sleeve, forearm;
  sleeve.Paint(kShirt).Cone({}, kForward * upper * 0.65f, 0.06f, 0.052f, 6);
  // The skin starts at 0.6 of the length, inside the cloth that ends at 0.65, which leaves no gap
  // at the cuff.
  sleeve.Paint(palette::kSkin)
      .Cone(kForward * upper * 0.6f, kForward * (upper + 0.02f), 0.045f, 0.04f, 6);
  forearm.Paint(palette::kSkin).Cone({}, kForward * (fore - 0.04f), 0.04f, 0.027f, 8);
  // A fist round the rim, with the thumb on the inside.
  const auto wrist = forearm.At(kForward * fore, {0, 0, side * 20});
  forearm.Smooth(80).Box({side * 0.006f, 0, -0.008f}, {0.062f, 0.082f, 0.095f}, 0.021f);
  forearm.Tube({{-side * 0.008f, 0.005f, -0.06f},
                {-side * 0.032f, 0.024f, -0.035f},
                {-side * 0.03f, 0.046f, -0.012f}},
               0.014f, 6);
  return {sleeve.Take(), forearm.Take(), shoulder, elbow, hand};
}

}  // namespace

void AddDriver(Assembly& a) {
  const Vec3 eye = a.model.mounts.eye;
  DriverFigure& driver = a.model.driver;
  driver.body = SeatedBody(eye, a.cab.sill);
  driver.head = Head(eye, a.design.colors[2]);
  for (float side : kSides) {
    // This point has a length of about 1, so scaled by the radius it lies on the rim, some 20
    // degrees above the middle, the angle by which Arm tilts the fist. AddDashboard must have run,
    // as the pivot and radius come from AddSteering.
    const Vec3 grip = Vec3(side * 0.94f, 0.34f, 0) * a.model.steeringWheelRadius;
    driver.arms[side > 0] =
        Arm(eye + Vec3(side * 0.2f, -0.28f, -0.05f), a.model.steeringWheel.pivot * grip, side);
  }
}

}  // namespace boleia
