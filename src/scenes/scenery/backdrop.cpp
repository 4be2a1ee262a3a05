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

void AddBackdrop(Scene& scene, Batcher& batcher) {
  scene.Add("Backdrop")
      .Add<MeshRenderer>(MakeMesh(Countryside()), MakeMaterial({.shader = Shader::Ground}));
  for (int i = 0; i < 70; ++i) {
    const Vec3 foot(220 * CellNoise(i, 0) - 110, 0, 50 + 80 * CellNoise(i, 1));
    batcher.Grow(i % 5 ? Plant::Broadleaf : Plant::Eucalyptus, foot, 1, Contact::None);
  }
}

}  // namespace boleia::scenery
