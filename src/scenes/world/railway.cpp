// The railway's ballast, sleepers and rails, and the mouths of its tunnels.
#include "scenes/world/colors.h"
#include "scenes/world/pieces.h"
#include "scenes/world/ribbon.h"

namespace boleia::world {
namespace {

constexpr float kGauge = 1.6f, kSleeperSpacing = 1.1f;
constexpr float kBallastTop = -0.16f, kBallastFoot = -0.6f;  // from the top of the rails
constexpr Color kBallast = Color::Hex(0x857B70), kSleeper = Color::Hex(0x4E3A2A);

// Each line is (offset, height).
void AddBetween(MeshBuilder& to, const Sections& sections, Vec2 left, Vec2 right, Color color) {
  std::vector<Rib> ribs;
  for (const Section& s : sections) {
    ribs.push_back({s.At(left.x, left.y), s.At(right.x, right.y), color});
  }
  AddStrip(to, ribs);
}

void AddTrack(Works& works, const Sections& sections) {
  MeshBuilder& bed = works.At(Layer::Dirt, Middle(sections));
  AddBetween(bed, sections, {-3.2f, kBallastFoot}, {-1.8f, kBallastTop}, kBallast * 0.85f);
  AddBetween(bed, sections, {-1.8f, kBallastTop}, {1.8f, kBallastTop}, kBallast);
  AddBetween(bed, sections, {1.8f, kBallastTop}, {3.2f, kBallastFoot}, kBallast * 0.85f);
  MeshBuilder& to = works.At(Layer::Detail, Middle(sections));
  // Each rail is a flat head 0.1 m wide with a sloping flank to either side. The right one runs
  // from 0.7 up to 0.75, across to 0.85 and down to 0.9.
  for (float x : {-kGauge / 2, kGauge / 2}) {
    constexpr float kHalf = 0.05f, kTop = 0.015f;  // just proud of the road at the crossing
    AddBetween(to, sections, {x - 2 * kHalf, kBallastTop}, {x - kHalf, kTop}, kSleeper);
    AddBetween(to, sections, {x - kHalf, kTop}, {x + kHalf, kTop}, palette::kSteel * 1.3f);
    AddBetween(to, sections, {x + kHalf, kTop}, {x + 2 * kHalf, kBallastTop}, kSleeper);
  }
}

// Concrete panels carry the road over the rails.
void AddCrossing(Works& works, const Map& map, const Ribbon& ribbon) {
  // The groove counts from a rail's middle and so clears its foot, 0.1 m out, by 0.02 m. The inner
  // panel spans -0.68 to 0.68 and the outer ones 0.92 to 2.08. Their top is 0.01 m lower than the
  // rails'.
  constexpr float kTop = 0.005f, kEdge = 2.2f, kGroove = 0.12f, kRail = kGauge / 2;
  const float along = map.railway.NearestTo(Flat(map.levelCrossing.pose.position)).along;
  const float half = map.roads[map.levelCrossing.road].profile.HalfWidth();
  const Sections sections = ribbon.Between({along - half, along + half});
  for (Vec2 panel : {Vec2(-kEdge, -kRail), Vec2(-kRail, kRail), Vec2(kRail, kEdge)}) {
    AddBetween(works.At(Layer::Detail, Middle(sections)), sections, {panel[0] + kGroove, kTop},
               {panel[1] - kGroove, kTop}, kYardConcrete);
  }
}

// The pose faces into the hill. The gallery reaches back far enough to be buried in the slope.
void AddTunnel(Works& works, const Pose& mouth) {
  constexpr float kGallery = 45;
  MeshBuilder& to = works.At(Layer::Structure, mouth.position);
  const auto placed = to.At(mouth);
  to.Paint(palette::kConcrete).Span({-7, -1, 0}, {7, 8.5f, 1.2f});
  to.Paint(palette::kConcrete * 0.85f).Span({-7.4f, 8.5f, -0.3f}, {7.4f, 9.1f, 1.5f});
  to.Paint(kDirt).ExtrudeZ({{-16, -1}, {-5, 8}, {5, 8}, {16, -1}}, 1.2f, kGallery);
  // The opening is not a hole but a dark shape 0.05 m in front of the wall, so that the wall does
  // not hide it. Its two lower corners come first, then nine points of a half circle of radius 3
  // centred 3.8 m up, which puts its top at 6.8 m, below the wall's 8.5 m.
  std::vector<Vec3> opening{{3, -0.5f, -0.05f}, {-3, -0.5f, -0.05f}};
  for (float angle = -90; angle <= 90; angle += 22.5f) {
    opening.push_back(Vec3(Heading(angle) * 3.0f, -0.05f) + kUp * 3.8f);
  }
  to.Paint(0x0C0B0A).Polygon(opening, -kForward);
}

}  // namespace

void LayRailway(Works& works, const Map& map) {
  const Ribbon ribbon(map.railway);
  const float length = map.railway.Length();
  for (const Span& part : Parts({0, length})) AddTrack(works, ribbon.Between(part));
  for (float along = 0; along < length; along += kSleeperSpacing) {
    const Sections sleeper{ribbon.At(along), ribbon.At(along + 0.3f)};
    // Sleepers lie 0.03 m over the ballast, or they would be lost in its surface, and well below
    // the heads of the rails.
    AddBetween(works.At(Layer::Detail, Middle(sleeper)), sleeper, {-1.3f, kBallastTop + 0.03f},
               {1.3f, kBallastTop + 0.03f}, kSleeper);
  }
  AddCrossing(works, map, ribbon);
  AddTunnel(works, map.railway.PoseAt(length));
  // The pose at the start looks along the line, away from its hill, so it is turned round to face
  // into it.
  AddTunnel(works, map.railway.PoseAt(0) * Pose{{}, Euler(0, 180, 0)});
}

}  // namespace boleia::world
