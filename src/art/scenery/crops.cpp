/*
 * Makes one square patch of cane, coffee or soy as meshes with the distances between which each is
 * shown. Soy and coffee are ridges from Rows; cane is a solid block fringed with blades. Both are
 * sunk a little below ground and coloured by Toned, which must run after the geometry exists
 * because it edits finished vertices.
 */
#include "art/scenery/crops.h"

#include "art/scenery/foliage.h"
#include "art/scenery/masonry.h"

namespace boleia::scenery {
namespace {

constexpr float kHalf = kPatchSize / 2;
constexpr float kSunk = -0.6f;

void Toned(MeshBuilder& m, Tones tones, float height) {
  m.Edit([&](Vertex& v) {
    v.color = Lerp(tones.low, tones.high, v.position.y / height);
    v.normal = Normalized(v.normal + kUp);
  });
}

// Ridges, uneven if they have more than one segment.
MeshData Rows(int rows, Vec2 section, int segments, Tones tones, Random& random) {
  const bool bushy = section.y > 1;
  MeshBuilder m;
  m.Smooth(180);
  for (float x : Spaced(kPatchSize, rows)) {
    std::vector<std::vector<Vec3>> ribs;
    for (int i = 0; i <= segments; ++i) {
      // Both ends take a fixed swell, so ridges of neighbouring patches meet whatever their seeds.
      // With one segment every rib is an end, and no random number is drawn.
      const bool end = i % segments == 0;
      const float z = Lerp(-kHalf, kHalf, static_cast<float>(i) / segments);
      const float swell = end ? 0.9f : (i % 2 ? 1.1f : 0.75f) * random.Range(0.9f, 1.1f);
      // Widens the sunken foot so that the slopes pass ground level at the asked width: for soy,
      // 1.5 becomes about 2.79 at -0.6, which narrows back to 1.5 at y = 0 before swell.
      const float half = section.x * swell * (1 - kSunk / section.y) / 2;
      const float top = section.y * swell;
      ribs.push_back({{x - half, kSunk, z}, {x, top, z}, {x + half, kSunk, z}});
      if (!bushy) continue;
      // A tall crop gets a flat top: the peak moves left and a second one is added to its right.
      ribs.back()[1].x -= half * 0.5f;
      ribs.back().insert(ribs.back().begin() + 2, {x + half * 0.5f, top, z});
    }
    m.Surface(ribs);
    if (bushy) m.Polygon(ribs.front(), -kForward).Polygon(ribs.back(), kForward);
  }
  Toned(m, tones, section.y);
  return m.Take();
}

Model Cane(Random& random) {
  constexpr Tones tones{Color::Hex(0x4C7030), Color::Hex(0xA3C653)};
  constexpr float kHeight = 2.5f;
  MeshBuilder mass, blades;
  const auto ring = [](float half, float y) { return AtY(Rectangle(Vec2(-half), Vec2(half)), y); };
  mass.Loft({ring(kHalf, kSunk), ring(kHalf - 0.3f, kHeight)}, MeshBuilder::Ends::Open);
  mass.Polygon(ring(kHalf - 0.3f, kHeight), kUp);
  Toned(mass, tones, kHeight * 1.25f);
  for (int i = 0; i < 56; ++i) {
    // Most fringe the edges, which are what a driver sees.
    const Vec3 out = Bearing(i * 90.0f), along = Cross(kUp, out);
    // Bearings cycle through the four sides, so the first 44 blades put 11 on each edge and the
    // last 12 stand inside.
    const float depth = i < 44 ? kHalf : random.Range(0, kHalf - 1);
    const Vec3 root =
        out * depth + along * ((i / 4 % 11 + random.Value()) / 11 * kPatchSize - kHalf);
    const Vec3 tip = root + out * random.Range(0, 0.7f) + along * random.Range(-0.6f, 0.6f);
    blades.Polygon(
        {root + along * 0.55f, tip + kUp * random.Range(3.4f, 4.2f), root - along * 0.55f}, out);
  }
  Toned(blades, tones, kHeight * 1.3f);
  return {
      .parts = {{mass.Take(), 0, 300, Coat::Matt, true}, {blades.Take(), 0, 90, Coat::Matt, true}}};
}

}  // namespace

Model MakeCrop(Crop crop, uint64_t seed) {
  Random random(seed);
  if (crop == Crop::Cane) return Cane(random);
  if (crop == Crop::Soy) {
    constexpr Tones tones{Color::Hex(0x4A7A30), Color::Hex(0x8DBE48)};
    return {.parts = {{Rows(6, {1.5f, 0.7f}, 1, tones, random), 0, 150, Coat::Matt, true}}};
  }
  constexpr Tones tones{Color::Hex(0x24451F), Color::Hex(0x4F8A32)};
  // Below 70 the uneven ridges show; beyond it straight ones take over.
  return {.parts = {{Rows(3, {2.2f, 1.8f}, 6, tones, random), 0, 70},
                    {Rows(3, {2.2f, 1.8f}, 1, tones, random), 70, 240, Coat::Matt, true}}};
}

}  // namespace boleia::scenery
