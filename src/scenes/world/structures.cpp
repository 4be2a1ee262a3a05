// Guard rails on the drops, the bridges, and the quays of the port and the ferry.
#include "scenes/world/colors.h"
#include "scenes/world/pieces.h"
#include "scenes/world/ribbon.h"

namespace boleia::world {
namespace {

constexpr float kRailOut = 0.5f, kPostSpacing = 4, kShortestRail = 24, kRailEnd = 12;
constexpr float kFlareOut = 3.5f;
constexpr float kGuardedDrop = 2.2f, kDropReach = 18;
constexpr float kPierSpacing = 28, kDeepest = -7;

// Higher and thicker than what is seen, so that it stops a truck.
void AddBarrier(Works& works, const std::vector<Vec3>& foot) {
  MeshBuilder& to = works.At(Layer::Barrier, foot.front());
  to.Sweep(foot, {{-0.2f, -0.3f}, {-0.2f, 1.4f}, {0.2f, 1.4f}, {0.2f, -0.3f}});
}

std::vector<Vec3> Beside(const Road& road, const Sections& sections, float side, float out) {
  std::vector<Vec3> line;
  for (const Section& s : sections) line.push_back(s.At(side * (road.HalfWidthAt(s.along) + out)));
  return line;
}

// A rail that reaches a bridge runs on into its parapet instead of sinking into the ground.
struct Drop {
  Span span;
  bool bridgeBefore = false;
  bool bridgeAfter = false;
};

std::vector<Drop> Drops(const Map& map, const Road& road, const Ribbon& ribbon, float side) {
  std::vector<Span> spans;
  for (float along = 0; along < road.centre.Length(); along += kPostSpacing) {
    const Vec3 out = ribbon.At(along).At(side * (road.HalfWidthAt(along) + kDropReach));
    if (road.BridgeAt(along) || out.y - map.Height(Flat(out)) < kGuardedDrop) continue;
    if (spans.empty() || along - spans.back().to > kShortestRail) spans.push_back({along});
    spans.back().to = along;
  }
  std::erase_if(spans, [](Span drop) { return drop.to - drop.from < kShortestRail; });
  std::vector<Drop> drops;
  for (const Span& span : spans) {
    Drop& drop = drops.emplace_back(Drop{.span = span});
    for (const Span& bridge : road.bridges) {
      if (bridge.from >= span.to && bridge.from - span.to <= kPostSpacing) {
        drop.span.to = bridge.from;
        drop.bridgeAfter = true;
      }
      if (bridge.to <= span.from && span.from - bridge.to <= kPostSpacing) {
        drop.span.from = bridge.to;
        drop.bridgeBefore = true;
      }
    }
  }
  return drops;
}

// Where a rail ends it turns away from the road and dips, solid to its tip, so that a truck that
// drifts into an end is led back to the road rather than behind the rail, and one that is behind it
// can drive out round the tip.
struct RailLine {
  float flare = 0;  // m the end stands out from the rail's line, at its tip
  float sunk = 0;   // of the rail's height, at its tip
};
RailLine RailAt(float tip) { return {kFlareOut * tip * tip, Clamp01((tip - 0.7f) / 0.3f)}; }

void AddGuardRail(Works& works, const Road& road, const Ribbon& ribbon, const Drop& drop,
                  float side) {
  const Span span = drop.span;
  const float end = std::min(kRailEnd, (span.to - span.from) / 3);
  // 1 at the tip of an end that is not a bridge's parapet, 0 along the rest.
  const auto tip = [&](float along) {
    const float fromStart = drop.bridgeBefore ? 1 : (along - span.from) / end;
    const float fromEnd = drop.bridgeAfter ? 1 : (span.to - along) / end;
    return Clamp01(1 - std::min(fromStart, fromEnd));
  };
  const auto out = [&](const Section& s, float offset) {
    return s.At(side * (road.HalfWidthAt(s.along) + offset + RailAt(tip(s.along)).flare));
  };
  for (const Span& part : Parts(span)) {
    const Sections sections = ribbon.Between(part);
    std::vector<Rib> ribs;
    std::vector<Vec3> solid;
    for (const Section& s : sections) {
      const RailLine line = RailAt(tip(s.along));
      const Vec3 low = out(s, kRailOut - 0.08f) + kUp * (0.45f - 0.8f * line.sunk);
      ribs.push_back({low, low + kUp * 0.32f, palette::kSteel * 0.8f, palette::kSteel * 1.35f});
      solid.push_back(out(s, kRailOut + 0.1f));
    }
    // Both faces are lit as if they looked up, so that a rail shows in the shade too.
    MeshBuilder& to = works.At(Layer::Structure, Middle(sections));
    AddStrip(to, ribs);
    std::ranges::reverse(ribs);
    AddStrip(to, ribs);
    if (solid.size() > 1) AddBarrier(works, solid);
  }
  for (float along = span.from; along <= span.to; along += kPostSpacing) {
    const Section s = ribbon.At(along);
    const Vec3 post = out(s, kRailOut) + s.right * (side * 0.06f);
    works.At(Layer::Detail, post)
        .Paint(palette::kSteel * 1.3f)
        .Cylinder(post - kUp * 0.3f, post + kUp * 0.7f, 0.08f, 3, MeshBuilder::Ends::Open);
  }
}

// A concrete arch over each edge of the deck, which hangs from it.
void AddArch(MeshBuilder& to, const Road& road, const Ribbon& ribbon, Span span, float side) {
  constexpr int kHangers = 12;
  const float rise = (span.to - span.from) * 0.19f;
  std::vector<Vec3> arch;
  for (int i = 0; i <= kHangers; ++i) {
    const float t = static_cast<float>(i) / kHangers;
    const Vec3 deck = Beside(road, {ribbon.At(Lerp(span.from, span.to, t))}, side, 1.2f)[0];
    arch.push_back(deck + kUp * (4 * rise * t * (1 - t) - 1));
    if (i % kHangers == 0) continue;
    to.Paint(palette::kWhitewash)
        .Cylinder(deck - kUp, arch.back(), 0.13f, 4, MeshBuilder::Ends::Open);
  }
  to.Paint(palette::kRoofTile)
      .Sweep(arch, {{-0.5f, -0.6f}, {-0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, -0.6f}});
}

void AddBridge(Works& works, const Road& road, const Ribbon& ribbon, Span span) {
  const Sections sections = ribbon.Between(span);
  MeshBuilder& to = works.At(Layer::Structure, Middle(sections));
  const float half = road.profile.HalfWidth() + 1.7f;
  to.Paint(palette::kConcrete)
      .Sweep(Beside(road, sections, 0, 0), {{-half, -0.15f},
                                            {half, -0.15f},
                                            {half, -1},
                                            {half - 2, -1.7f},
                                            {2 - half, -1.7f},
                                            {-half, -1}});
  const Span arched{span.from + kPierSpacing / 2, span.to - kPierSpacing / 2};
  for (float side : {-1, 1}) {
    const std::vector<Vec3> parapet = Beside(road, sections, side, 0.25f);
    to.Paint(palette::kWhitewash)
        .Sweep(parapet, {{-0.3f, -0.2f}, {-0.12f, 0.85f}, {0.12f, 0.85f}, {0.3f, -0.2f}});
    AddBarrier(works, parapet);
    AddArch(to, road, ribbon, arched, side);
  }
  for (float along : {span.from, arched.from, arched.to, span.to}) {
    const Section s = ribbon.At(along);
    const float depth = s.centre.y - 1 - kDeepest;
    to.Paint(palette::kConcrete * 0.9f)
        .Beam(s.At(-half, -1 - depth / 2), s.At(half, -1 - depth / 2), {2.4f, depth});
  }
}

// A wall round the seaward end of the plot. A kerb keeps trucks on it, but for the ferry's ramp.
void AddQuay(Works& works, const Site& site) {
  constexpr float kReturn = 24, kRampHalf = 5.5f, kRampLength = 7;
  const Pose edge{site.plot.At(0, -1), site.plot.pose.rotation};
  const float half = site.plot.size.x / 2;
  const float gap = site.kind == SiteKind::FerryDock ? kRampHalf : 0;
  MeshBuilder& to = works.At(Layer::Structure, edge.position);
  const auto placed = to.At(edge);
  to.Paint(palette::kConcrete * 0.85f)
      .Span({-half, kDeepest - edge.position.y, 0}, {half, -0.1f, kReturn});
  to.Mirrored([&] {
    to.Paint(kYellowPaint).Span({gap, -0.1f, 0}, {half, 0.35f, 0.5f});
    for (float x = gap + 2; x < half; x += 12) {
      to.Paint(palette::kIron).Cone({x, 0, 1.1f}, {x, 0.8f, 1.1f}, 0.22f, 0.32f, 6);
      to.Paint(palette::kRubber).Cylinder({x, -0.8f, -0.35f}, {x, -0.8f, 0}, 0.6f, 7);
    }
  });
  for (float side : {-1, 1}) {
    AddBarrier(works, {edge * Vec3(side * gap, 0, 0.2f), edge * Vec3(side * half, 0, 0.2f)});
  }
  if (gap == 0) return;
  MeshBuilder& ramp = works.At(Layer::Detail, edge.position);
  const auto onRamp = ramp.At(edge * Pose{kUp * 0.012f});
  for (float z = 0; z < kRampLength; ++z) {
    ramp.Paint(z == 0 ? kYellowPaint : palette::kIron * (std::fmod(z, 2.0f) == 0 ? 1.5f : 1.8f))
        .Quad({-gap, 0, z}, {-gap, 0, z + 1}, {gap, 0, z + 1}, {gap, 0, z});
  }
}

}  // namespace

void LayStructures(Works& works, const Map& map) {
  for (const Road& road : map.roads) {
    const Ribbon ribbon(road.centre, road.tolls);
    for (const Span& bridge : road.bridges) AddBridge(works, road, ribbon, bridge);
    if (road.kind > RoadKind::Country) continue;
    for (float side : {-1, 1}) {
      for (const Drop& drop : Drops(map, road, ribbon, side))
        AddGuardRail(works, road, ribbon, drop, side);
    }
  }
  for (const Site& site : map.sites) {
    if (site.OnQuay()) AddQuay(works, site);
  }
}

}  // namespace boleia::world
