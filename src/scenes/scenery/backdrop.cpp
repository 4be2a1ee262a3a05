/*
 * Builds still scenery round the origin: hills coloured by noise, a band of seventy plants and a
 * floor of concrete slabs. The hills and the floor become meshes at once, while the plants only go
 * into the caller's batcher and appear once that is built.
 */
#include "scenes/scenery/backdrop.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/scenery/batcher.h"

namespace boleia::scenery {
namespace {

MeshData Countryside() {
  std::vector<Path> rows;
  for (float z = -60; z <= 900; z += 30) {
    Path& row = rows.emplace_back();
    for (float x = -900; x <= 900; x += 45) {
      const float hills = FractalNoise(Vec2(x, z) / 210.0f, 3, 4);
      // The ramp is 0 up to z = 140, so the ground there is flat at -0.06, under the paving and
      // its joints; from z = 700 the noise counts in full.
      row.push_back({x, SmoothStep(140, 700, z) * 130 * hills - 0.06f, z});
    }
  }
  MeshBuilder m;
  m.Surface(rows).Edit([](Vertex& v) {
    v.color = Lerp(palette::kPasture, palette::kForest, 1.2f * Noise(Flat(v.position) / 90.0f));
  });
  return m.Take();
}

}  // namespace

void AddPaving(Scene& scene, Vec2 from, Vec2 to) {
  constexpr float kSlab = 3, kJoint = 0.04f;
  MeshBuilder m;
  // `from` must be the lower corner on both axes, or no slab is laid.
  for (float x = from.x; x < to.x; x += kSlab) {
    for (float z = from.y; z < to.y; z += kSlab) {
      const float shade = 0.8f + 0.08f * CellNoise(static_cast<int>(x), static_cast<int>(z));
      const Vec3 middle(x + kSlab / 2, 0, z + kSlab / 2);
      Patch(m.Paint(palette::kConcrete * shade), middle, Vec2(kSlab - kJoint));
    }
  }
  // One darker sheet, 1 cm lower, shows through the 4 cm gaps as the joints.
  Patch(m.Paint(palette::kConcrete * 0.5f), Raised((from + to) / 2.0f, -0.01f), to - from);
  scene.Add("Paving").Add<MeshRenderer>(MakeMesh(m.Take()),
                                        MakeMaterial({.shader = Shader::Ground}));
}

void AddBackdrop(Scene& scene, Batcher& batcher) {
  scene.Add("Backdrop")
      .Add<MeshRenderer>(MakeMesh(Countryside()), MakeMaterial({.shader = Shader::Ground}));
  for (int i = 0; i < 70; ++i) {
    const Vec3 foot(220 * CellNoise(i, 0) - 110, 0, 50 + 80 * CellNoise(i, 1));
    batcher.Grow(i % 5 ? Plant::Broadleaf : Plant::Eucalyptus, foot, 1, Contact::None);
  }
}

}  // namespace boleia::scenery
