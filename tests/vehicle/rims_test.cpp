// How wheels look as they spin: their slots and spokes blur rather than strobe.
#include <gtest/gtest.h>

#include "art/vehicles/traffic_model.h"
#include "art/vehicles/wheels.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spin_blur.h"
#include "play/player.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// Twice the signed area of the triangle that the two vectors span; the sign tells which way the
// turn from a to b goes.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// What is seen of a wheel whose outer face looks along +x, from far along x, at (y, z).
Vec3 Seen(const MeshData& wheel, Vec2 at) {
  // Starts below any surface, so the first triangle hit is taken. Where none is hit, the colour
  // stays black.
  float top = -kInfinity;
  Vec3 seen(0);
  for (size_t i = 0; i + 2 < wheel.indices.size(); i += 3) {
    const Vertex* v[3];
    Vec2 p[3];
    for (int k = 0; k < 3; ++k) {
      v[k] = &wheel.vertices[wheel.indices[i + k]];
      p[k] = {v[k]->position.y, v[k]->position.z};
    }
    const Vec3 facing =
        glm::cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position);
    const float area = Cross(p[1] - p[0], p[2] - p[0]);
    // Triangles that face away are hidden from this side, and those seen edge-on would divide by
    // almost nothing below.
    if (facing.x <= 0 || std::abs(area) < 1e-12f) continue;
    // Each weight is the share of the triangle opposite its corner, and the three add up to 1: the
    // centroid has a third of each. A negative one puts the point outside, while a point on an
    // edge still counts.
    const float w[3] = {Cross(p[1] - at, p[2] - at) / area, Cross(p[2] - at, p[0] - at) / area,
                        Cross(p[0] - at, p[1] - at) / area};
    if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
    const float x = w[0] * v[0]->position.x + w[1] * v[1]->position.x + w[2] * v[2]->position.x;
    // The greatest x is nearest the viewer, so the order of the triangles matters only between
    // surfaces at the same depth.
    if (x <= top) continue;
    top = x;
    seen = Vec3(0);
    for (int k = 0; k < 3; ++k) {
      const Color c = v[k]->color.ToColor();
      seen += Vec3(c.r, c.g, c.b) * w[k];
    }
  }
  return seen;
}

struct Ring {
  Vec3 mean{0};
  float pattern = 0;  // the strength of what repeats `repeats` times round, at its strongest circle
};

// Between two radii, weighted by area.
Ring Around(const MeshData& wheel, int repeats, float from, float to) {
  // 160 angles divide evenly by the 8, 5 and 4 repeats used below, so each period gets a whole
  // number of samples.
  constexpr int kRadii = 5, kAngles = 160;
  Ring ring;
  float weight = 0;
  for (int r = 0; r < kRadii; ++r) {
    // The middles of five equal bands: from 0.2 to 0.3 they are 0.21, 0.23, 0.25, 0.27 and 0.29.
    const float radius = Lerp(from, to, (r + 0.5f) / kRadii);
    Vec3 mean(0);
    Vec2 wave(0);
    for (int a = 0; a < kAngles; ++a) {
      const float angle = 2 * kPi * a / kAngles;
      const Vec3 seen = Seen(wheel, Vec2(std::cos(angle), std::sin(angle)) * radius);
      mean += seen / float{kAngles};
      // One term of a Fourier series, on green alone. A green of 0.5 + 0.2 cos(8a) gives a wave of
      // length 0.2 for 8 repeats, whatever angle the pattern starts at, and an even colour gives
      // 0.
      wave += Vec2(std::cos(angle * repeats), std::sin(angle * repeats)) * (seen.g * 2 / kAngles);
    }
    ring.pattern = std::max(ring.pattern, Length(wave));
    // A thin ring's area grows with its radius, so the radius is the weight.
    ring.mean += mean * radius;
    weight += radius;
  }
  ring.mean /= weight;
  return ring;
}

TEST(Rims, ABlurredRimKeepsTheMeanColourOfEachRingAndLosesItsPattern) {
  Engine engine;
  const WheelDesign truck, alloy{.radius = 0.3f, .width = 0.19f, .spokes = 5};
  const TrafficModel car = BuildTrafficModel(LoadVehicleDesign(engine, "car"), kWhite);
  const Axle single = BuildAxle(truck, 0, 2.4f, false), twin = BuildAxle(truck, 0, 2.4f, true),
             spoked = BuildAxle(alloy, 0, 1.6f, false);
  // The cases below hold references, so these meshes need a home that outlasts the loop.
  const MeshData smooth[] = {BlurredWheels(single, true).back(), BlurredWheels(twin, true).back(),
                             BlurredWheels(spoked, true).back()};
  const struct {
    const char* name;
    const MeshData &sharp, &blurred;
    float rim;  // the radius within which the pattern lies
    int repeats;
  } cases[] = {
      {"a truck's disc", single.rightWheel, smooth[0], 0.3f, 8},
      {"twin tyres' dished disc", twin.rightWheel, smooth[1], 0.3f, 8},
      {"an alloy", spoked.rightWheel, smooth[2], 0.2f, 5},
      {"the traffic's", car.wheels[0].mesh, car.wheels[0].blurred.back(), 0.17f, 4},
  };
  for (const auto& [name, sharp, blurred, rim, repeats] : cases) {
    SCOPED_TRACE(name);
    float pattern = 0;
    // Outside the hub, whose corners are too small to be seen.
    for (float from = 0.4f; from < 0.9f; from += 0.1f) {
      SCOPED_TRACE(from);
      const Ring before = Around(sharp, repeats, rim * from, rim * (from + 0.1f)),
                 after = Around(blurred, repeats, rim * from, rim * (from + 0.1f));
      EXPECT_NEAR(after.mean.g, before.mean.g, 0.05f);
      EXPECT_LT(after.pattern, 0.02f);
      pattern = std::max(pattern, before.pattern);
    }
    // Without a pattern in the sharp wheel, or with the wrong number of repeats, the checks on the
    // blurred one would prove nothing.
    EXPECT_GT(pattern, 0.1f);
  }
}

TEST(Rims, TurnSharpWhileTheirSlotsAreSeenToTurnAndBlurredBeforeTheyCouldSeemToTurnBack) {
  // Degrees a frame, and the period of the pattern.
  EXPECT_EQ(SpinBlur::Blur(3, 45), 0);
  // Half a period a frame looks the same turning either way, so nothing of the pattern may be
  // left.
  EXPECT_EQ(SpinBlur::Blur(22.5f, 45), 1);
  // 355.5 degrees is 4.5 short of eight whole periods and would pass for a slow turn backwards;
  // the blur must go by the full angle.
  EXPECT_EQ(SpinBlur::Blur(45 * 7.9f, 45), 1);
  EXPECT_GT(SpinBlur::Blur(12, 45), 0);
  EXPECT_LT(SpinBlur::Blur(12, 45), 1);
}

TEST(Rims, ATrucksWheelsBlurAtSpeedAndComeBackSharpWhenItStops) {
  Player player("drive-1");
  player.Tap("Lugares/Garagem");
  // True only if all the wheels show the given look: 0 is the sharp mesh, and the blurred ones
  // follow it.
  const auto shown = [&](size_t look) {
    for (const WheelClass& wheel : player.Vehicle()->_wheels) {
      const auto& blur = wheel.wheelMesh->Require<SpinBlur>();
      if (wheel.wheelMesh->Require<MeshRenderer>().mesh() != blur.Made().at(look)) return false;
    }
    return true;
  };
  EXPECT_TRUE(shown(0));
  player.Place("Radar2", 80);
  player.SetKey(Key::W, true);
  player.Wait(1);
  EXPECT_TRUE(shown(std::size(kRimBlurs)));
  // The key is let go before the truck is placed at a standstill, or it would pull away again
  // during the wait.
  player.SetKey(Key::W, false);
  player.Place("Radar2");
  player.Wait(1.5f);
  EXPECT_TRUE(shown(0));
}

}  // namespace
}  // namespace boleia
