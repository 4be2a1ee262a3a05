/*
 * Checks generated meshes by their signed volume and the direction of their faces, and noise by
 * comparing values at related points. ExpectSolid does the mesh work for both builder tests, so a
 * shape is described by little more than its expected volume.
 */
#include <gtest/gtest.h>

#include "art/kit/mesh_builder.h"
#include "art/kit/noise.h"

namespace boleia {
namespace {

// An L of area 3: a 2 by 2 square less a unit corner.
const Outline kEll = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

// Measured from off the origin, so that a hole or a reversed face changes the answer.
void ExpectSolid(const MeshData& mesh, float volume) {
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 a = corner(0).position;
    const Vec3 facing = Cross(corner(1).position - a, corner(2).position - a);
    // Adds the signed volume of the tetrahedron between the triangle and the fixed point; over a
    // closed mesh the parts outside cancel.
    sum += Dot(a - Vec3(7, 11, -13), facing) / 6;
    // The winding must agree with the stored normal. A triangle of no area fails too, as its
    // product is 0.
    ASSERT_GT(Dot(facing, corner(0).normal), 0);
  }
  // The 2% leaves room for flat facets: a 32-sided circle has about 0.6% less area than a true
  // one.
  EXPECT_NEAR(sum, volume, volume * 0.02f);
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenMirrored) {
  // The volumes are worked out by hand. The cone is a third of pi times 3, and the last L loses
  // two bevelled rims of length 8, so 3 - 2 * 8 * 0.1 * 0.1 / 2 = 2.92.
  const std::pair<float, void (*)(MeshBuilder&)> solids[] = {
      {6,
       [](MeshBuilder& m) {
         m.Box({1, 2, 3}, {1, 2, 3});
       }},
      {5.89f,
       [](MeshBuilder& m) {
         m.Span({1, 2, 3}, {}, 0.1f);
       }},
      {2,
       [](MeshBuilder& m) {
         m.Beam({}, {0, 4, 0}, {1, 0.5f});
       }},
      {kPi,
       [](MeshBuilder& m) {
         m.Cone({}, {0, -3, 0}, 1, 0, 32);
       }},
      {kPi,
       [](MeshBuilder& m) {
         m.Tube({{}, {2, 0, 0}, {2, 2, 0}}, 0.5f, 32);
       }},
      {8 * kPi,
       [](MeshBuilder& m) {
         m.Ellipsoid({}, {1, 2, 3}, 48);
       }},
      {3, [](MeshBuilder& m) { m.ExtrudeX(kEll, 1, 0); }},
      {2.92f, [](MeshBuilder& m) { m.ExtrudeZ(kEll, 0, 1, 0.1f); }}};
  for (const auto& [volume, build] : solids) {
    SCOPED_TRACE(volume);
    MeshBuilder m;
    m.Mirrored([&, build = build] { build(m); });
    // Mirroring adds a reflected copy, hence twice the volume. Reflection reverses winding, so the
    // copy passes only if that is put right.
    ExpectSolid(m.mesh, 2 * volume);
  }
}

TEST(MeshBuilder, SubdividingKeepsTheShapeAndSparesWhatCameBefore) {
  MeshBuilder m;
  const MeshBuilder::Mark mark = m.Box({}, Vec3(1)).Here();
  m.ExtrudeY(kEll, 0, 1).Subdivide(0.3f, mark);
  // The unit box and the L of height 1 make 1 + 3.
  ExpectSolid(m.mesh, 4);
  const auto edge = [&](size_t i) {
    return Distance(m.mesh.vertices[m.mesh.indices[i]].position,
                    m.mesh.vertices[m.mesh.indices[i + 1]].position);
  };
  // The box lies before the mark, so its edges stay whole.
  EXPECT_GE(edge(0), 1);
  for (size_t i = mark.index; i < m.mesh.indices.size(); i += 3) ASSERT_LE(edge(i), 0.3f);
}

TEST(Noise, TilesAndIsSmooth) {
  const Vec2 point{-0.3f, 2.6f};
  const float value = FractalNoise(point, 3, 5, 4);
  // Shifts of 4 and -8 are whole multiples of the last argument, 4, so the pattern must repeat.
  EXPECT_NEAR(value, FractalNoise(point + Vec2(4, -8), 3, 5, 4), 1e-4);
  EXPECT_NE(value, FractalNoise(point, 3, 6, 4));
  EXPECT_NEAR(Noise(Vec3(0.999f)), Noise(Vec3(1.001f)), 1e-3);
}

}  // namespace
}  // namespace boleia
