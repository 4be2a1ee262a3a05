/*
 * Sifts in three steps: Project turns vertices into pixels, KeepVisible packs the indices of
 * triangles that may show, and Sift parts them by the lamplight. Doubtful triangles are kept, so
 * the tests may err in that direction alone. The buffers grow and are reused, and lit and unlit
 * point into them, so both hold just until the next Sift.
 */
#include "engine/render/sieve.h"

namespace boleia {
namespace {

using FourInts = int __attribute__((vector_size(16)));

// Of a pixel: more than the rasteriser moves a corner when it snaps it to its grid.
constexpr float kSlack = 1 / 64.0f;
constexpr float kNearestDepth = 1e-3f;

// Compares boxes, so a triangle that merely passes near may count as touching, but one that
// touches is not missed.
bool Touches(const Bounds& bounds, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 low = glm::min(glm::min(a, b), c), high = glm::max(glm::max(a, b), c);
  return glm::all(glm::lessThanEqual(glm::max(low, bounds.min), glm::min(high, bounds.max)));
}

}  // namespace

void Sieve::Project(Positions vertices, const Outlook& outlook) {
  Four sideways[4], depth;
  for (int axis = 0; axis < 4; ++axis) {
    const Vec4 column = outlook.toClip[axis];
    // Adding w before the division moves -1..1 to 0..2, and half the viewport scales that to
    // pixels: 0.5 across 800 pixels lands at 600.
    const Vec2 along = (Vec2(column) + column.w) * outlook.pixels * 0.5f;
    // With the negatives alongside, a single minimum finds both the smallest and, negated, the
    // largest coordinates.
    sideways[axis] = Four{along.x, along.y, -along.x, -along.y};
    depth[axis] = column.w;
  }
  if (projected_.size() < vertices.count) projected_.resize(vertices.count);
  Four* to = projected_.data();
  for (size_t i = 0; i < vertices.count; ++i) {
    const Vec3 position = vertices[i];
    const float x = position.x, y = position.y, z = position.z;
    const float w = depth[0] * x + depth[1] * y + depth[2] * z + depth[3];
    *to++ = (sideways[0] * x + sideways[1] * y + sideways[2] * z + sideways[3]) *
            (w > kNearestDepth ? 1 / w : NAN);
  }
}

// Without a branch on the verdict, which no processor could predict.
template <class Index>
std::span<uint32_t> Sieve::KeepVisible(std::span<const Index> indices, const Outlook& outlook) {
  const auto lesser = [](Four a, Four b) { return a < b ? a : b; };
  // Samples may lie up to half a pixel from the centre, so the box grows by that much.
  const float slack = outlook.multisampled ? 0.5f + kSlack : kSlack, facing = outlook.facing;
  const Four signs{1, 1, -1, -1};
  const Four screen{outlook.pixels.x, outlook.pixels.y, outlook.pixels.x, outlook.pixels.y};
  const auto shows = [&](Four a, Four b, Four c) -> bool {
    const Four ab = b - a, ac = c - a;
    const float area = ab[0] * ac[1] - ab[1] * ac[0];
    // A corner behind the eye makes the area not a number. Such a triangle may still reach into
    // view, so it goes only if all three corners are behind.
    if (std::isnan(area)) return !(std::isnan(a[0]) && std::isnan(b[0]) && std::isnan(c[0]));
    // How many pixels' centres lie before each side of its box.
    const Four sides = lesser((lesser(lesser(a, b), c) - slack) * signs + 0.5f, screen);
    // Equal counts mean that no centre lies between two sides. From 3.6 to 4.4 both are 4 and the
    // triangle goes; up to 4.6 they are 4 and 5. Off the screen, both are clamped to the same end.
    const FourInts before = __builtin_convertvector(sides > 0 ? sides : 0, FourInts);
    // A facing of 0 lets every area pass. The single & evaluates all the tests without branching.
    return int{area * facing >= 0} & int{before[0] != before[2]} & int{before[1] != before[3]};
  };

  if (visible_.size() < indices.size()) visible_.resize(indices.size());
  uint32_t* end = visible_.data();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    // Written before the verdict, which is why visible_ has room for every index. A rejected
    // triangle leaves end in place and is overwritten by the next.
    const uint32_t a = end[0] = indices[i], b = end[1] = indices[i + 1],
                   c = end[2] = indices[i + 2];
    end += shows(projected_[a], projected_[b], projected_[c]) * ptrdiff_t{3};
  }
  return {visible_.data(), end};
}

template <class Index>
void Sieve::Sift(Positions vertices, std::span<const Index> indices, const Outlook& outlook) {
  Project(vertices, outlook);
  const std::span<uint32_t> visible = KeepVisible(indices, outlook);
  touched_.clear();
  size_t others = visible.size();
  if (!outlook.lamplight.Empty()) {
    others = 0;
    for (size_t i = 0; i < visible.size(); i += 3) {
      const uint32_t a = visible[i], b = visible[i + 1], c = visible[i + 2];
      if (Touches(outlook.lamplight, vertices[a], vertices[b], vertices[c])) {
        touched_.insert(touched_.end(), {a, b, c});
      } else {
        // Packs in place: others never passes i, and the three indices were copied out beforehand.
        for (const uint32_t index : {a, b, c}) visible[others++] = index;
      }
    }
  }
  lit = touched_;
  unlit = visible.first(others);
}

// The template's body is in this source, so other sources can link to these two index types alone.
template void Sieve::Sift(Positions, std::span<const uint16_t>, const Outlook&);
template void Sieve::Sift(Positions, std::span<const uint32_t>, const Outlook&);

}  // namespace boleia
