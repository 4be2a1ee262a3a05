/*
 * Shells are built by stacking level rings and lofting a surface through them. CabHull and
 * NarrowBonnet list a hull's levels from the bottom up, Dome adds the rounded top from whichever
 * level is last, and Build turns each level into a ring. All rings of a hull are traced in the
 * same order with the same steps, so that their points match up. The outlines of windows and
 * arches are worked out separately, from the cab's or the wheel's measures, for the caller to
 * project on the finished shell.
 */
#include "art/vehicles/hull.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/stencil.h"

namespace boleia {
namespace {

Path Ring(const Hull& hull, const Hull::Level& level) {
  // Corners are held to 0.9 of the shorter half, so that two never meet. With a half width of 0.5
  // and a depth of 0.3, a corner of 0.2 becomes 0.135.
  const float room = std::min(level.half, (level.front - level.back) / 2) * 0.9f;
  const float front = std::min(hull.corner, room), rear = std::min(hull.rearCorner, room);
  Outline right = Arc({level.half - front, level.front - front}, front, 90, 0, hull.steps);
  if (hull.steps > 2) right.insert(right.begin(), {right[0].x * 0.4f, level.front});
  // The bow must go in before the rear corner is added, or the back would curve too. It grows with
  // the square: half way out, the front falls back by a quarter of the bow.
  for (Vec2& point : right) point.y -= hull.bow * std::pow(point.x / level.half, 2.0f);
  for (Vec2 point :
       Arc({level.half - rear, level.back + rear}, rear, 0, -90, std::min(hull.steps, 2))) {
    right.push_back(point);
  }
  Outline ring = right;
  for (size_t i = right.size(); i-- > 0;) ring.push_back({-right[i].x, right[i].y});
  return AtY(ring, level.y);
}

}  // namespace

void Hull::Dome(float top, float front, float back, float side) {
  // This is a copy because the pushes below can move the vector's storage, which would leave a
  // reference dangling. At least one level must exist.
  const Level base = levels.back();
  for (int i = 1; i <= steps; ++i) {
    // The curve stops at 84 degrees, short of closing to a flat top, and dividing by its sine
    // still brings the last ring exactly to `top`. With three steps the rings rise 0.47, 0.83 and
    // 1 of the way and draw in by 0.12, 0.44 and 0.90 of the given amounts.
    const float angle = Radians(84.0f * i / steps), in = 1 - std::cos(angle);
    levels.push_back({Lerp(base.y, top, std::sin(angle) / std::sin(Radians(84))),
                      base.front - front * in, base.back + back * in, base.half - side * in});
  }
}

MeshData Hull::Build(Color color) const {
  std::vector<Path> rings;
  for (const Level& level : levels) rings.push_back(Ring(*this, level));
  return MeshBuilder().Paint(color).Smooth(steps > 1 ? 50 : 85).Loft(rings).Take();
}

Hull CabHull(const Cab& cab, int steps) {
  Hull hull{{}, cab.corner, cab.rearCorner, cab.bow, steps};
  // A bonnet with a length but no width of its own is as wide as the cab and belongs to this hull.
  // One with a width is left to NarrowBonnet.
  const bool flush = cab.bonnet.length > 0 && cab.bonnet.width == 0;
  const float nose = flush ? cab.Nose() : cab.front + 0.04f, tail = cab.Back() - cab.boot;
  const float half = cab.Half(), lip = cab.belt - cab.bonnet.drop;
  hull.levels = {{cab.sill, nose, tail, half - 0.02f}};
  if (flush) {
    hull.levels.push_back({lip - 0.12f, nose, tail, half});
    hull.levels.push_back({lip, nose - 0.13f, tail, half});
    if (steps > 1 || cab.boot > 0) {
      hull.levels.push_back({cab.belt - cab.bonnet.drop * 0.3f,
                             cab.front + cab.bonnet.length * 0.45f, tail + 0.04f, half});
    }
  } else if (steps > 1) {
    hull.levels.push_back({cab.belt - 0.3f, nose, tail, half});
  }
  hull.levels.push_back({cab.belt, cab.front, cab.Back(), half});
  Hull::Level top{cab.header, cab.FrontAt(cab.header), cab.BackAt(cab.header),
                  cab.HalfAt(cab.header)};
  hull.levels.push_back(top);
  // A high roof gets an upright stretch before the dome. With the header at 2.0, the roof at 2.6
  // and a crown of 0.1, it rises 0.5 and narrows by 0.05 a side.
  if (cab.roof - cab.crown > cab.header + 0.05f) {
    const float rise = cab.roof - cab.crown - cab.header;
    hull.levels.push_back({top.y + rise, top.front - cab.brow, top.back, top.half - rise * 0.1f});
  }
  hull.Dome(cab.roof, cab.crown * 1.8f, cab.crown * (0.6f + cab.backRake * 2), cab.crown);
  return hull;
}

MeshData NarrowBonnet(const Cab& cab, Color color, int steps) {
  const Bonnet& bonnet = cab.bonnet;
  if (bonnet.width == 0) return {};
  const float root = cab.front - 0.35f, half = bonnet.width / 2, crown = bonnet.crown;
  Hull hood{{{cab.sill, cab.Nose(), root, half}, {cab.belt - crown, cab.Nose(), root, half}},
            crown,
            0.02f,
            cab.bow * 0.6f,
            steps};
  hood.Dome(cab.belt, crown * 1.2f, 0, crown);
  MeshBuilder m;
  // Bending comes before the wings are added, so it touches the hood alone. Half way to the nose,
  // a vertex at the top of the hood's walls sinks by half the drop and widens by 1.11, while one
  // at the sill keeps its height.
  m.Add(hood.Build(color)).Edit([&](Vertex& v) {
    const float forward = InverseLerp(root, cab.Nose(), v.position.z);
    v.position.y -= bonnet.drop * forward * InverseLerp(cab.sill, cab.belt - crown, v.position.y);
    v.position.x *= Lerp(1.22f, 1, forward);
  });
  const float round = bonnet.wingCrown, front = cab.Nose() - 0.07f, wide = cab.Half() + 0.06f;
  Hull wings{{{cab.sill, front, root, wide}, {bonnet.wingTop - round, front, root, wide}},
             round * 0.8f + 0.05f,
             0.06f,
             cab.bow,
             steps};
  wings.Dome(bonnet.wingTop, round * 1.3f, round, round * 0.6f);
  m.Add(wings.Build(color));
  // Their roots would show inside the cab.
  Cut(m.mesh, Projection::Plan,
      Rectangle({0.1f - cab.Half(), root - 1},
                {cab.Half() - 0.1f, cab.front - cab.bow - cab.corner * 0.3f}));
  return m.Take();
}

Outline WindscreenShape(const Cab& cab) {
  const float low = cab.belt + 0.02f, high = cab.header - 0.01f,
              pillar = cab.corner * 0.08f + 0.02f;
  const float foot = cab.HalfAt(low) - pillar, top = cab.HalfAt(high) - pillar;
  return {{-foot, low}, {foot, low}, {top, high}, {-top, high}};
}

Outline RearWindowShape(const Cab& cab) {
  const float low = cab.belt + 0.1f, high = cab.header - 0.07f,
              half = cab.HalfAt(high) - cab.rearCorner - 0.08f;
  return Rectangle({-half, low}, {half, high});
}

std::vector<Outline> SideWindowShapes(const Cab& cab) {
  constexpr float kPost = 0.04f;
  const float low = cab.belt + 0.02f, high = cab.header - 0.02f,
              pillar = cab.bow + cab.corner * 0.85f + 0.01f;
  const float door = cab.front - cab.door;
  // A modern truck's door glass dips towards the mirror.
  const float dip = cab.classic ? 0 : (cab.belt - cab.sill) * 0.07f;
  std::vector<Outline> shapes{{{door + kPost, low},
                               {cab.front - pillar, low - dip},
                               {cab.FrontAt(high) - pillar, high},
                               {door + kPost, high}}};
  const float end = cab.Back() + cab.rearCorner + 0.06f,
              pitch = Ratio(door - end, static_cast<float>(cab.windows));
  for (int i = 0; i < cab.windows; ++i) {
    // Each pane gives up a post's width at both ends. With the door's edge at 1.0, the end at -1.0
    // and two windows, the panes run from 0.96 to 0.04 and from -0.04 to -0.96.
    const float front = door - pitch * i - kPost, back = front - pitch + kPost * 2;
    const float lean = i + 1 == cab.windows ? cab.backRake : 0;
    shapes.push_back({{back, low}, {front, low}, {front, high}, {back + lean, high}});
  }
  return shapes;
}

Outline ArchShape(float z, float wheelRadius, float bottom, bool round) {
  const float r = wheelRadius * 1.2f, y = wheelRadius;
  Outline arch = round ? Arc({z, y}, r, 12, 168, 6)
                       : Outline{{z + r * 0.96f, y + r * 0.35f}, {z + r * 0.72f, y + r * 0.83f},
                                 {z + r * 0.42f, y + r},         {z - r * 0.42f, y + r},
                                 {z - r * 0.72f, y + r * 0.83f}, {z - r * 0.96f, y + r * 0.35f}};
  // Points at or just above the bottom edge go, so the line drops straight to it at each end. For
  // a wheel of 0.5 and a bottom at 0.6, the arc's first point, at about 0.625, is dropped.
  std::erase_if(arch, [&](Vec2 point) { return point.y < bottom + 0.03f; });
  arch.insert(arch.begin(), {z + r, bottom});
  arch.push_back({z - r, bottom});
  return arch;
}

}  // namespace boleia
