#include "engine/render/sieve.h"

namespace boleia {
namespace {

using FourInts = int __attribute__((vector_size(16)));

// Of a pixel: more than the rasteriser moves a corner when it snaps it to its grid.
constexpr float kSlack = 1 / 64.0f;
constexpr float kNearestDepth = 1e-3f;

bool Touches(const Bounds& bounds, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 low = glm::min(glm::min(a, b), c), high = glm::max(glm::max(a, b), c);
  return glm::all(glm::lessThanEqual(glm::max(low, bounds.min), glm::min(high, bounds.max)));
}

}  // namespace

void Sieve::Project(std::span<const Vertex> vertices, const Outlook& outlook) {
  Four sideways[4], depth;
  for (int axis = 0; axis < 4; ++axis) {
    const Vec4 column = outlook.toClip[axis];
    const Vec2 along = (Vec2(column) + column.w) * outlook.pixels * 0.5f;
    sideways[axis] = Four{along.x, along.y, -along.x, -along.y};
    depth[axis] = column.w;
  }
  if (projected_.size() < vertices.size()) projected_.resize(vertices.size());
  Four* to = projected_.data();
  for (const Vertex& vertex : vertices) {
    const float x = vertex.position.x, y = vertex.position.y, z = vertex.position.z;
    const float w = depth[0] * x + depth[1] * y + depth[2] * z + depth[3];
    *to++ = (sideways[0] * x + sideways[1] * y + sideways[2] * z + sideways[3]) *
            (w > kNearestDepth ? 1 / w : NAN);
  }
}

void Sieve::Sift(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                 const Outlook& outlook) {
  Project(vertices, outlook);
  lit.clear();
  unlit.clear();
  const auto lesser = [](Four a, Four b) { return a < b ? a : b; };
  const float slack = outlook.multisampled ? 0.5f + kSlack : kSlack;
  const Four signs{1, 1, -1, -1};
  const Four screen{outlook.pixels.x, outlook.pixels.y, outlook.pixels.x, outlook.pixels.y};
  const auto shows = [&](Four a, Four b, Four c) {
    const Four ab = b - a, ac = c - a;
    const float area = ab[0] * ac[1] - ab[1] * ac[0];
    if (std::isnan(area)) return !(std::isnan(a[0]) && std::isnan(b[0]) && std::isnan(c[0]));
    if (area * outlook.facing < 0) return false;
    // How many pixels' centres lie before each side of its box.
    const Four sides = lesser((lesser(lesser(a, b), c) - slack) * signs + 0.5f, screen);
    const FourInts before = __builtin_convertvector(sides > 0 ? sides : 0, FourInts);
    return before[0] != before[2] && before[1] != before[3];
  };

  const bool lamps = !outlook.lamplight.Empty();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (!shows(projected_[a], projected_[b], projected_[c])) continue;
    const bool touched = lamps && Touches(outlook.lamplight, vertices[a].position,
                                          vertices[b].position, vertices[c].position);
    std::vector<uint32_t>& kept = touched ? lit : unlit;
    kept.push_back(a);
    kept.push_back(b);
    kept.push_back(c);
  }
}

}  // namespace boleia
