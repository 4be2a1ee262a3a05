/*
 * Draws the same cloud of triangles twice, with the graphics context's software flag off and then
 * on, and requires both pictures to match pixel by pixel. It repeats this for eight mixes of
 * mirroring, two-sidedness and antialiasing.
 */
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "render/studio.h"

namespace boleia {
namespace {

using Sifting = Studio;

// Triangles from far under a pixel to larger than the view, all around the eye.
MeshData Confetti(Random& random) {
  const auto within = [&](float reach) {
    return Vec3{random.Range(-reach, reach), random.Range(-reach, reach),
                random.Range(-reach, reach)};
  };
  MeshData mesh;
  for (uint32_t i = 0; i < 6000; ++i) {
    const Vec3 centre = within(10);
    for (uint32_t corner = 0; corner < 3; ++corner) {
      // The first 12 triangles reach up to 9 m from their centre, those up to 500 reach 0.8 m and
      // the rest 0.08 m.
      const Vec3 position = centre + within(i < 12 ? 9 : i < 500 ? 0.8f : 0.08f);
      // The factor is odd, so its products differ in their low 24 bits, and each triangle gets a
      // colour of its own.
      mesh.vertices.push_back({position, kUp, {}, Color::Hex(i * 0x9E3779 & 0xFFFFFF)});
      mesh.indices.push_back(3 * i + corner);
    }
  }
  return mesh;
}

TEST_F(Sifting, ChangesNothingInThePicture) {
  graphics.environment.ambient = kWhite * 0.4f;
  engine.scene.Add("Lamp", {2, 2, 5}).Add<Light>().range = 4;
  Object& object = engine.scene.Add("Confetti", {1, 0, 2}, Euler(10, 40, 0));
  auto& renderer = object.Add<MeshRenderer>(MakeMesh(Confetti(engine.random)), MakeMaterial());
  // The bits of kind choose the mix: 5, for example, is mirrored, one-sided and drawn with 4
  // samples.
  for (int kind = 0; kind < 8; ++kind) {
    object.SetLocalScale({kind & 1 ? -0.7f : 1, 1, 1});
    renderer.material->twoSided = kind & 2;
    graphics.quality.antialiasing = kind & 4;
    graphics.device().context.software = false;
    Shoot();
    // A copy, because the next Shoot overwrites shot.
    const Picture whole = shot;
    graphics.device().context.software = true;
    Shoot();
    int changed = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) {
      changed += !testing::Value(shot.pixels[i].ToColor(), Is(whole.pixels[i].ToColor()));
    }
    EXPECT_EQ(changed, 0) << kind;
  }
}

}  // namespace
}  // namespace boleia
