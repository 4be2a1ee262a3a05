/*
 * Builds a standing figure from simple solids, feet first. One Build sets the widths for Legs and
 * Trunk, while Face and the two kinds of headgear work about the middle of the head, which
 * MakeTrucker places. Paint stays in force until the next call, so the order of the solids within
 * a function matters. Most joints are hidden by letting neighbouring parts overlap.
 */
#include "art/menu/trucker.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"

namespace boleia {
namespace {

constexpr Color kSkinTone = Color::Hex(0xC68B5E);
constexpr Color kHair = Color::Hex(0x33221A);
constexpr Color kDenim = Color::Hex(0x35527E);
constexpr Color kLeather = Color::Hex(0x5A3820);

// Legs and Trunk share these, so that trousers, belt and shirt keep meeting when a figure gets
// wider.
struct Build {
  float shoulders, waist, hips;  // half widths, m
  Color shirt;
};

void Legs(MeshBuilder& m, const Build& build) {
  m.Mirrored([&] {
    m.Paint(kDenim).Cone({0.14f, 0.1f, 0}, {0.12f, 0.52f, 0.01f}, 0.066f, 0.078f, 10);
    // Starts at the knee with the point and radius where the shin ended. At the top, centre plus
    // radius comes to hips + 0.008, so the thigh just fills the width of the hips.
    m.Cone({0.12f, 0.52f, 0.01f}, {build.hips - 0.095f, 0.96f, 0}, 0.078f, 0.103f, 10);
    const auto turned = m.At({0.145f, 0, 0}, {0, 14, 0});
    // The centre is half the height above the ground, so the sole rests on y = 0. It is moved
    // forwards so that more of the boot lies before the ankle than behind it.
    m.Paint(kLeather).Box({0, 0.055f, 0.045f}, {0.115f, 0.11f, 0.28f}, 0.035f);
  });
}

void Trunk(MeshBuilder& m, const Build& build) {
  {
    // Lathed parts are round; this presses them to 0.66 of their depth. The scope ends before the
    // arms, which would otherwise be flattened too.
    const auto flattened = m.At({}, {}, {1, 1, 0.66f});
    m.Paint(kDenim).Lathe({{0, 0.84f}, {build.hips, 0.9f}, {build.waist, 1.02f}});
    // Slightly wider than the waist and overlapping both trousers and shirt, so the belt hides the
    // seam between them.
    m.Paint(kLeather).Lathe({{build.waist + 0.008f, 1}, {build.waist + 0.006f, 1.05f}});
    m.Paint(build.shirt)
        .Lathe({{build.waist, 1.04f},
                {build.shoulders - 0.02f, 1.28f},
                {build.shoulders, 1.42f},
                {0.13f, 1.49f},
                {0.05f, 1.52f}});
  }
  // Outside the flattened scope, so the 0.66 is applied by hand to reach the front of the belt:
  // 0.122 for a waist of 0.185.
  m.Paint(palette::kAmber).Box({0, 1.025f, build.waist * 0.66f}, {0.07f, 0.055f, 0.03f}, 0.008f);
  // A loop instead of Mirrored, because folded arms are not symmetrical.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 shoulder{side * build.shoulders, 1.41f, 0};
    const Vec3 elbow{side * (build.shoulders + 0.03f), 1.16f, 0.08f};
    // Each hand crosses to the other side. The one from +x lies at height 1.26 and depth 0.175,
    // the other at 1.2 and 0.145, which lets the forearms pass each other.
    const Vec3 hand{-side * 0.13f, 1.23f + side * 0.03f, 0.16f + side * 0.015f};
    m.Paint(build.shirt).Sphere(shoulder, 0.066f).Cone(shoulder, elbow, 0.066f, 0.056f);
    m.Paint(kSkinTone).Sphere(elbow, 0.052f).Cone(elbow, hand, 0.05f, 0.036f).Sphere(hand, 0.045f);
  }
}

// About the middle of the head.
void Face(MeshBuilder& m) {
  m.Paint(kSkinTone).Ellipsoid({}, {0.1f, 0.125f, 0.11f}, 14);
  // Reaches down to about 1.46 once the head is in place, below the top of the collar at 1.52, so
  // no gap shows at the neck.
  m.Cylinder({0, -0.19f, -0.01f}, {0, -0.06f, -0.01f}, 0.05f);
  m.Paint(kSkinTone * 0.94f).Ellipsoid({0, -0.015f, 0.108f}, {0.018f, 0.026f, 0.02f});
  m.Mirrored([&] {
    m.Sphere({0.1f, -0.005f, 0}, 0.022f, 6);
    m.Paint(kHair).Sphere({0.04f, 0.016f, 0.096f}, 0.012f, 6);
    // The ears use whatever paint is set when the block begins. Handing the skin colour back here
    // keeps a second run from giving an ear the colour of the hair.
    m.Box({0.042f, 0.044f, 0.094f}, {0.04f, 0.009f, 0.012f}).Paint(kSkinTone * 0.94f);
  });
  // Set back and up from the skull: it ends at z = 0.081, behind the face at 0.11, but reaches
  // past the skull at the back.
  m.Paint(kHair).Ellipsoid({0, 0.025f, -0.025f}, {0.107f, 0.115f, 0.106f}, 12);
}

void MoustacheAndCap(MeshBuilder& m) {
  m.Paint(kHair).Ellipsoid({0, -0.05f, 0.097f}, {0.042f, 0.012f, 0.016f});
  // The rim radius of 0.113 clears the hair, which is 0.107 wide. The peak on the next line keeps
  // this paint.
  m.Paint(0x2E7D4F).Lathe({{0.113f, 0.06f}, {0.108f, 0.11f}, {0.07f, 0.148f}, {0, 0.158f}});
  m.Ellipsoid({0, 0.068f, 0.11f}, {0.09f, 0.01f, 0.095f});
}

void PlaitAndHat(MeshBuilder& m) {
  m.Paint(0xA8433C).Ellipsoid({0, -0.06f, 0.092f}, {0.026f, 0.009f, 0.012f});
  m.Paint(kHair).Mirrored([&] { m.Ellipsoid({0.08f, -0.06f, -0.03f}, {0.05f, 0.13f, 0.07f}); });
  // Outside Mirrored, so there is a single plait, over the shoulder on +x.
  m.Tube({{0.08f, -0.12f, 0}, {0.11f, -0.2f, 0.08f}, {0.1f, -0.34f, 0.12f}}, 0.028f);
  m.Paint(0xE2C582).Ellipsoid({0, 0.08f, 0}, {0.21f, 0.012f, 0.21f}, 14);
  m.Lathe({{0.11f, 0.08f}, {0.098f, 0.18f}, {0, 0.17f}});
  m.Paint(kLeather).Lathe({{0.114f, 0.085f}, {0.11f, 0.115f}});
}

}  // namespace

MeshData MakeTrucker(Trucker who) {
  const bool man = who == Trucker::Man;
  const Build build = man ? Build{0.215f, 0.185f, 0.195f, Color::Hex(0xC4402F)}
                          : Build{0.18f, 0.14f, 0.19f, Color::Hex(0xF2B632)};
  MeshBuilder m;
  Legs(m, build);
  Trunk(m, build);
  {
    const auto head = m.At({0, 1.65f, 0.01f});
    Face(m);
    man ? MoustacheAndCap(m) : PlaitAndHat(m);
  }
  // Comes last so that the darkening has the whole figure to work on.
  return m.DarkenBelow(0, 0.9f, 0.8f).Take();
}

}  // namespace boleia
