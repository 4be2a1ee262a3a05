/*
 * Draws rain in two forms, as a mesh of thin streaks and as small pictures of drops on glass. The
 * two share no state. MakeDrops prints its drops one by one through Stamp, which replaces the
 * pixels beneath and doesn't blend with them.
 */
#include "art/weather/rain.h"

#include "engine/core/random.h"

namespace boleia {
namespace {

constexpr int kStreaks = 900;
constexpr float kNearest = 3, kFarthest = 15;  // m: none falls inside the cab
constexpr int kDropPixels = 256;

// Seen through a drop the world is upside down: dark above, bright below.
void Stamp(Picture& picture, Vec2 centre, Vec2 radii, float opacity) {
  for (int y = -radii.y - 1; y <= radii.y + 1; ++y) {
    for (int x = -radii.x - 1; x <= radii.x + 1; ++x) {
      const Vec2 at = Vec2(x, y) / radii;
      const float reach = Length(at), cover = 1 - SmoothStep(0.75f, 1.1f, reach);
      if (cover <= 0) continue;
      const Color shade = kWhite * Lerp(1, 0.25f, 0.5f + 0.6f * at.y);
      // Adding kDropPixels before the remainder keeps it from going negative, so a drop over one
      // edge comes back at the opposite one: -3 becomes 253.
      const Size pixel = (Size(centre) + Size(x, y) + kDropPixels) % kDropPixels;
      picture.At(pixel.x, pixel.y) = shade.WithAlpha(opacity * cover * (0.35f + 0.5f * reach));
    }
  }
}

}  // namespace

MeshData MakeRainColumn() {
  MeshData mesh;
  Random random;
  for (int i = 0; i < kStreaks; ++i) {
    const Quat turn = AngleAxis(random.Range(0, 360), kUp);
    const float distance = random.Range(kNearest, kFarthest), height = random.Range(0, kRainPeriod);
    const Vec3 across = turn * kRight * (0.004f + 0.0011f * distance);
    const Color drop = kWhite.WithAlpha(random.Range(0.25f, 0.6f));
    // Feet start within one period, and the copies a period below and above let the column slide
    // by up to 9 m without a gap.
    for (const int tier : {-1, 0, 1}) {
      const Vec3 foot = turn * kForward * distance + kUp * (height + tier * kRainPeriod);
      for (const Vertex& corner : {Vertex{foot - across, kUp, {}, drop},
                                   Vertex{foot + kUp * 0.9f, kUp, {}, drop.WithAlpha(0)},
                                   Vertex{foot + across, kUp, {}, drop}}) {
        mesh.indices.push_back(mesh.vertices.size());
        mesh.vertices.push_back(corner);
      }
    }
  }
  return mesh;
}

Picture MakeDrops(int frame, int drops) {
  Picture picture(kDropPixels, kDropPixels, Color{0.6f, 0.6f, 0.6f, 0});
  // Seeded by the count alone, so each frame has the same drops and `frame` changes only their
  // age.
  Random random(drops);
  for (int i = 0; i < drops; ++i) {
    const Vec2 centre{random.Range(0, kDropPixels), random.Range(0, kDropPixels)};
    const float radius = 1.5f + 3.2f * std::pow(random.Value(), 2.0f);
    // Drops are out of step: in frame 7, drop 3 has age (10 % 8) / 8 = 0.25 and so opacity 0.94.
    const float age = static_cast<float>((frame + i) % kDropFrames) / kDropFrames;
    Stamp(picture, centre - Vec2(0, age * radius), {radius, radius * (1.1f + 0.5f * age)},
          1 - age * age);
  }
  return picture;
}

}  // namespace boleia
