/*
 * Builds walls, roofs, openings and signs from simple shapes, sorted into the draft's builders by
 * how far off they should still show. EachWall moves the origin to the foot of a wall, and the
 * pieces that go on a wall are drawn in that frame. Their layers stand kSkin apart, so that
 * surfaces in front of one another do not share a plane.
 */
#include "art/scenery/masonry.h"

#include <utility>

#include "art/kit/palette.h"
#include "art/scenery/lettering.h"

namespace boleia::scenery {
namespace {

// How far a pitched roof stands out past the walls on each side.
constexpr float kEaves = 0.55f;

// Runs of tiles down one slope, from an eave `length` long to a ridge shorter by `inset` each end.
void TileRuns(MeshBuilder& m, float length, float inset, Vec3 eave, Vec3 ridge) {
  // Limits the runs to 16 on a long roof: an eave of 30 m has a pitch of 1.875 m, while one of 10
  // m keeps 0.8 m and gets 12 runs.
  const float pitch = std::max(0.8f, length / 16);
  for (float x : Spaced(length, static_cast<int>(length / pitch))) {
    const float room = length / 2 - std::abs(x) - pitch / 4;
    const Vec3 low = eave + Vec3(x, kSkin, 0), half(pitch / 5, 0, 0);
    // Near a hipped end a run stops at the slanting edge: with an inset of 4 m, a run with 1 m of
    // room goes a quarter of the way up. An inset of 0 never reaches the division, since the room
    // stays positive.
    const Vec3 high = low + (ridge - eave) * (room < inset ? room / inset : 1);
    m.Quad(low + half, high + half, high - half, low - half);
  }
}

}  // namespace

// The pose holds only while `draw` runs. For a size of {10, 3, 6}, wall 0 lies at z = 3 and is 10
// wide, and wall 1 lies at x = 5 and is 6 wide.
void EachWall(Draft& d, Vec3 size, const std::function<void(int, float)>& draw) {
  for (int wall = 0; wall < 4; ++wall) {
    const bool side = wall % 2 == 1;
    const auto onWall = d.At(Bearing(wall * 90.0f) * ((side ? size.x : size.z) / 2), wall * 90.0f);
    draw(wall, side ? size.z : size.x);
  }
}

// Measured from the centre: a width of 12 in 3 shares gives -4, 0 and 4. A count of 0 gives an
// empty list.
std::vector<float> Spaced(float width, int count) {
  std::vector<float> middles;
  for (int i = 0; i < count; ++i) middles.push_back(width * ((i + 0.5f) / count - 0.5f));
  return middles;
}

void Walls(Draft& d, Vec3 size, Color color) { StripedWalls(d, size, color, {}); }

void StripedWalls(Draft& d, Vec3 size, Color color, std::initializer_list<Stripe> stripes) {
  std::vector<Stripe> strips;
  float top = -kFooting;
  for (const Stripe& stripe : stripes) {
    if (stripe.low > top) strips.push_back({top, stripe.low, color});
    strips.push_back(stripe);
    top = stripe.high;
  }
  if (top < size.y) strips.push_back({top, size.y, color});
  EachWall(d, size, [&](int, float width) {
    for (const Stripe& stripe : strips) {
      const MeshBuilder::Mark strip = d.body.Here();
      Panel(d.body.Paint(stripe.color), kUp * ((stripe.low + stripe.high) / 2),
            {width, stripe.high - stripe.low});
      d.body.Shade(
          [&](const Vertex& v) {
            // Shaded by height on the whole wall rather than within the strip, so the gradient
            // runs on unbroken from one strip to the next.
            const float y = Lerp(stripe.low, stripe.high, v.uv.y);
            return Lerp(0.8f, 1.02f, InverseLerp(-kFooting, size.y, y));
          },
          strip);
    }
  });
  d.Solid(kUp * (size.y / 2), size);
}

void Band(Draft& d, Vec3 size, float low, float high, Color color) {
  // The larger size puts the band half a skin outside the wall, behind window frames at a full
  // skin.
  EachWall(d, size + kSkin, [&](int, float width) {
    Panel(d.trim.Paint(color), kUp * ((low + high) / 2), {width, high - low});
  });
}

void PitchedRoof(Draft& d, Vec3 size, float rise, float hip, Color roof, Color gable) {
  // The inset stops at half the length, where the ridge shrinks to a point; beyond that its ends
  // would cross.
  const float x = size.x / 2 + kEaves, z = size.z / 2 + kEaves, inset = std::min(x, z * hip);
  // The slope carries on past the wall at the same angle, so the eave hangs lower than the wall's
  // top: a rise of 3 over a depth of 12 drops it by 0.275.
  const float low = size.y - rise * kEaves / (size.z / 2) + kSkin, high = size.y + rise + kSkin;
  for (float yaw : {0.0f, 180.0f}) {
    const auto slope = d.At({}, yaw);
    const MeshBuilder::Mark tiles = d.body.Here();
    d.body.Paint(roof).Quad({x, low, z}, {x - inset, high, 0}, {inset - x, high, 0}, {-x, low, z});
    d.body.Shade([](const Vertex& v) { return Lerp(0.9f, 1.08f, v.uv.y); }, tiles);
    if (hip > 0) {
      d.body.Triangle({x, low, -z}, {x - inset, high, 0}, {x, low, z});
    } else {
      const Vec3 corner = size * Vec3(0.5f, 1, 0.5f);
      // The gable stands in the plane of the end wall, not out at the eaves.
      d.body.Paint(gable).Triangle(corner * Vec3(1, 1, -1), {corner.x, high, 0}, corner);
    }
    d.trim.Paint(roof * 0.5f);
    // The same corners in the opposite order make the underside, seen beneath the eaves.
    d.trim.Quad({-x, low, z}, {inset - x, high, 0}, {x - inset, high, 0}, {x, low, z});
    Panel(d.trim.Paint(roof * 0.7f), {0, low - 0.07f, z}, {2 * x, 0.14f});
    TileRuns(d.fine.Paint(roof * 0.86f), 2 * x, inset, {0, low, z}, {0, high, 0});
  }
}

void FlatRoof(Draft& d, Vec3 size, Color coping) {
  Block(d.body.Paint(coping), kUp * (size.y - 0.1f), {size.x + 0.3f, 0.4f, size.z + 0.3f});
  Patch(d.trim.Paint(0x8F8B84), kUp * (size.y + 0.3f + kSkin), {size.x - 0.5f, size.z - 0.5f});
}

void VaultedRoof(Draft& d, Vec3 size, float rise, Color roof, Color gable) {
  std::vector<Vec3> front, back;
  for (Vec2 point : Arc({}, 1, 0, 180, 6)) {
    front.push_back({point.x * size.x / 2, size.y + point.y * rise, size.z / 2});
    back.push_back(front.back() * Vec3(1, 1, -1));
  }
  d.body.Paint(gable).Polygon(front, kForward).Polygon(back, -kForward);
  d.body.Paint(roof).Surface({front, back});
}

void Post(Draft& d, Vec3 top, float radius, Color color, int sides) {
  Rod(d.body.Paint(color), {top.x, -kDeepFooting, top.z}, top, radius, sides);
}

// size.y is the clear height under the slab, whose top is at size.y + thickness.
void Canopy(Draft& d, Vec3 size, Color fascia, float thickness) {
  d.body.Paint(fascia).Box(kUp * (size.y + thickness / 2), {size.x, thickness, size.z});
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      const Vec3 foot(x * (size.x / 2 - 0.4f), -kFooting, z * (size.z / 2 - 0.4f));
      Rod(d.body.Paint(palette::kWhitewash), foot, {foot.x, size.y, foot.z}, 0.04f * size.y, 4);
    }
  }
}

void Window(Draft& d, Vec2 centre, Vec2 size, Color frame, bool lit) {
  const MeshBuilder::Mark pane = d.trim.Here();
  Panel(d.trim.Paint(lit ? Lit(kPane) : kPane), {centre, 2 * kSkin}, size);
  d.trim.Shade([](const Vertex& v) { return Lerp(1.45f, 0.8f, v.uv.y); }, pane);
  Panel(d.fine.Paint(frame), {centre, kSkin}, size + 0.32f);
  // The bar takes the frame's colour, still set on `fine` by the line before.
  Panel(d.fine, {centre, 3 * kSkin}, {0.08f, size.y});
}

void Door(Draft& d, float x, Vec2 size, Color leaf, Color frame) {
  // The leaf runs 0.4 m below the wall's foot, while its top stays at size.y.
  Panel(d.trim.Paint(leaf), {x, size.y / 2 - 0.2f, 2 * kSkin}, size + Vec2(0, 0.4f));
  Panel(d.fine.Paint(frame), {x, size.y / 2, kSkin}, size + 0.36f);
}

void RollerDoor(Draft& d, float x, Vec2 size, Color color, float sill) {
  Panel(d.trim.Paint(color), {x, sill + size.y / 2, 2 * kSkin}, size);
  for (float y : Spaced(size.y, 5)) {
    Panel(d.fine.Paint(color * 0.78f), {x, sill + size.y / 2 + y, 3 * kSkin}, {size.x, 0.07f});
  }
}

void Arch(MeshBuilder& m, Vec3 foot, Vec2 size) {
  // The arc goes from right to left and the two foot corners close the outline. The height must be
  // at least half the width, or the arc would start below the foot.
  Outline outline = Arc({0, size.y - size.x / 2}, size.x / 2, 0, 180, 4);
  outline.insert(outline.end(), {{-size.x / 2, 0}, {size.x / 2, 0}});
  const auto atFoot = m.At(foot);
  m.Polygon(AtZ(outline, 0), kForward);
}

void Awning(Draft& d, float width, float height, Color stripe) {
  constexpr float kOut = 1.3f, kDrop = 0.5f;
  // An odd count gives both ends the stripe's colour: a width of 10 makes 13 stripes.
  const int stripes = static_cast<int>(width / 1.6f) * 2 + 1;
  const float half = width / stripes / 2, lip = height - kDrop;
  bool white = false;
  for (float x : Spaced(width, stripes)) {
    d.trim.Paint(std::exchange(white, !white) ? palette::kWhitewash : stripe);
    d.trim.Quad({x + half, lip, kOut}, {x + half, height, 0}, {x - half, height, 0},
                {x - half, lip, kOut});
  }
  Panel(d.trim.Paint(stripe), {0, lip - 0.1f, kOut}, {width, 0.2f});
}

void Signboard(Draft& d, Lettering& lettering, const Legend& legend, Vec3 centre, Vec2 size) {
  constexpr float kThick = 0.12f, kFace = 0.03f;
  // Bare metal behind, or its back would read as a board that has lost its letters.
  d.trim.Paint(palette::kSteel)
      .Box(centre + kForward * ((kThick - kFace) / 2), {size, kThick - kFace});
  d.trim.Paint(legend.board).Box(centre + kForward * (kThick - kFace / 2), {size, kFace});
  const Vec3 face = centre + kForward * (kThick + kSkin);
  const float icon = legend.icon.empty() ? 0 : std::min(size.y * 0.85f, size.x * 0.27f);
  const float margin = std::min(size.x, size.y) * 0.12f;
  d.letters.Paint(legend.ink);
  if (legend.text.empty()) return lettering.Icon(d.letters, legend.icon, face, size.y * 0.8f);
  if (icon > 0) {
    // To someone facing the board, +x is on the left, so the icon goes that way and the text moves
    // half an icon's width the other way.
    lettering.Icon(d.letters, legend.icon, face + kRight * ((size.x - icon) / 2 - margin), icon);
  }
  lettering.Write(d.letters, legend.text, face - kRight * (icon / 2),
                  size - Vec2(icon + 3 * margin, 1.5f * margin));
}

}  // namespace boleia::scenery
