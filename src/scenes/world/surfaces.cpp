// What is driven on: roads, junctions and yards, with their kerbs, pavements and verges.
#include <span>

#include "art/kit/noise.h"
#include "scenes/world/colors.h"
#include "scenes/world/pieces.h"
#include "scenes/world/ribbon.h"

namespace boleia::world {
namespace {

constexpr float kVergeDrop = 0.3f;  // takes its outer edge just under the land
constexpr float kKerbWidth = 0.25f, kMedianNose = 7;

Layer LayerOf(bool paved) { return paved ? Layer::Paved : Layer::Dirt; }

// Patches of older and newer surface.
Color Worn(Color color, Vec3 point) { return color * (0.93f + 0.14f * Noise(Flat(point) / 45.0f)); }

// The strip through the rib that `rib` gives for each section.
void AddBand(MeshBuilder& to, const Sections& sections, const auto& rib) {
  std::vector<Rib> ribs;
  for (const Section& section : sections) ribs.push_back(rib(section));
  AddStrip(to, ribs);
}

// One edge of a road, to be followed with the outside on the right.
Sections EdgeOf(const Road& road, Sections sections, float side) {
  // `right` is turned before the centre moves: with side -1 it points to the left of the road, so
  // At takes the centre out to the left edge.
  for (Section& section : sections) {
    section.right *= side;
    section.centre = section.At(road.HalfWidthAt(section.along));
  }
  // With `right` turned, the left edge must be followed backwards. In road order its ribs would
  // run from right to left and the strips would face down.
  if (side < 0) std::ranges::reverse(sections);
  return sections;
}

// Wheels carry earth out of a dirt road's mouth and on to the vertices from `first`.
void Soil(MeshData& mesh, size_t first, Vec3 mouth) {
  // All earth within 6 of the mouth, none beyond 16, and an even mix at 11.
  for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
    vertex.color =
        Lerp(vertex.color.ToColor(), kDirt, SmoothStep(16, 6, Distance(vertex.position, mouth)));
  }
}

// Finds a builder in the Works and appends to it. Roads, junctions and plots all reduce their rims
// to Sections with the outside on the right, so one LayEdge serves all three.
class Paver {
 public:
  Paver(Works& works, const Map& map, const Picture& colors)
      : works_(works), map_(map), colors_(colors) {}

  void LayRoad(const Road& road) {
    const Ribbon ribbon(road.centre, road.tolls);
    float from = 0;
    // Bridges must be in order along the road, as `from` moves on past each. With a length of 100
    // and a bridge from 40 to 60, verges go with 0 to 40 and 60 to 100.
    for (const Span& bridge : road.bridges) {
      LayStretch(road, ribbon, {from, bridge.from}, true);
      LayStretch(road, ribbon, bridge, false);
      from = bridge.to;
    }
    LayStretch(road, ribbon, {from, road.centre.Length()}, true);
    if (road.profile.median > 0) LayMedian(road, ribbon);
  }

  void LayJunction(const Junction& junction) {
    MeshBuilder& to = works_.At(LayerOf(junction.paved), junction.position);
    const Color color = junction.paved ? kRoadway : kDirt;
    // The builder may already hold other surfaces of the same square, so the fan's indices count
    // from here.
    const auto first = static_cast<uint32_t>(to.mesh.vertices.size());
    to.mesh.vertices.push_back(
        {junction.position, kUp, {}, Worn(junction.paved ? color : kRut, junction.position)});
    for (const Junction::Arm& arm : junction.arms) {
      for (Vec3 point : arm.corner)
        to.mesh.vertices.push_back({point, kUp, {}, Worn(color, point)});
    }
    // Runs once the whole rim is in, since a dirt arm tints its neighbours' vertices too, and
    // before LayEdge adds kerbs and verges, which keep their own colours.
    for (const Junction::Arm& arm : junction.arms) {
      if (!map_.roads[arm.road].paved) Soil(to.mesh, first, arm.mouth);
    }
    const auto rim = static_cast<uint32_t>(to.mesh.vertices.size()) - first - 1;
    for (uint32_t i = 1; i <= rim; ++i) {
      // The remainder closes the fan: with a rim of 8, i = 3 joins points 3 and 4, and i = 8 joins
      // 8 and 1. The rim must run clockwise from above to face up.
      to.mesh.indices.insert(to.mesh.indices.end(), {first, first + i, first + i % rim + 1});
    }
    for (size_t i = 0; i < junction.arms.size(); ++i) {
      const float from = map_.roads[junction.arms[i].road].profile.pavement;
      const float next = map_.roads[junction.NextArm(i).road].profile.pavement;
      LayEdge(to, CornerSections(junction, i), junction.paved, {from, next});
    }
  }

  void LayPlot(const Site& site) {
    constexpr int kPatches = 5;
    const Plot& plot = site.plot;
    MeshBuilder& to = works_.At(LayerOf(site.paved), plot.pose.position);
    // Shares of the half-size: 0 gives -1, 1 gives -0.6 and 5 gives 1. The patches supply vertices
    // for the noise to colour; four corners alone would blend it away.
    const auto share = [](int i) { return 2.0f * i / kPatches - 1; };
    const auto color = [&](Vec3 point) {
      return GroundOf(site) * (0.9f + 0.2f * Noise(Flat(point) / 13.0f));
    };
    for (int x = 0; x < kPatches; ++x) {
      std::vector<Rib> ribs;
      for (int z = 0; z <= kPatches; ++z) {
        const Vec3 left = plot.At(share(x), share(z)), right = plot.At(share(x + 1), share(z));
        ribs.push_back({left, right, color(left), color(right)});
      }
      AddStrip(to, ribs);
    }
    // Anticlockwise, from the back of the right side.
    Sections edge;
    for (Vec2 corner : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      // The corner is not normalised as a direction: (1, 1) moves a point the full distance along
      // both axes, so the verge keeps its width on both sides that meet there.
      edge.push_back({plot.At(corner.x, corner.y), plot.pose.rotation * Raised(corner, 0)});
    }
    // Without the repeated first corner the loop stays open, and the back side, from (-1, -1) to
    // (1, -1), gets no verge.
    if (site.OnQuay()) edge.pop_back();
    LayEdge(to, edge, site.paved, {});
  }

 private:
  void LayStretch(const Road& road, const Ribbon& ribbon, Span span, bool verges) {
    for (const Span& part : Parts(span)) {
      const Sections sections = ribbon.Between(part);
      MeshBuilder& to = works_.At(LayerOf(road.paved), Middle(sections));
      LayCarriageway(to, road, sections);
      if (!verges) continue;
      for (float side : {-1, 1}) {
        // Both ends get the same width, because on a road `along` is a distance and not a share
        // from 0 to 1.
        LayEdge(to, EdgeOf(road, sections, side), road.paved, Vec2(road.profile.pavement));
      }
    }
  }

  void LayCarriageway(MeshBuilder& to, const Road& road, const Sections& sections) const {
    // Between two shares of the half-width.
    const auto band = [&](float left, float right, Color leftColor, Color rightColor) {
      AddBand(to, sections, [&](const Section& s) {
        const float half = road.HalfWidthAt(s.along);
        const Vec3 a = s.At(left * half), b = s.At(right * half);
        return Rib{a, b, Worn(leftColor, a), Worn(rightColor, b)};
      });
    };
    if (road.kind == RoadKind::Dirt) {
      band(-1, -0.42f, kDirt, kRut);
      band(-0.42f, 0, kRut, kDirt);
      band(0, 0.42f, kDirt, kRut);
      band(0.42f, 1, kRut, kDirt);
    } else if (road.kind > RoadKind::Country) {
      band(-1, 1, road.paved ? kRoadway : kDirt, road.paved ? kRoadway : kDirt);
    } else {
      // The share of the half-width inside the shoulder: a half-width of 5 with a shoulder of 1
      // gives 0.8, and the outer fifth fades to kShoulder.
      const float lanes = 1 - road.profile.shoulder / road.profile.HalfWidth();
      band(-1, -lanes, kShoulder, kRoadway);
      band(-lanes, lanes, kRoadway, kRoadway);
      band(lanes, 1, kRoadway, kShoulder);
    }
  }

  // `pavement` is its width where a section's `along` is 0 and where it is 1.
  void LayEdge(MeshBuilder& to, const Sections& edge, bool paved, Vec2 pavement) const {
    const auto width = [&](const Section& s) { return Lerp(pavement[0], pavement[1], s.along); };
    // A pavement under 1 wide shrinks its kerb. From 2 to 0, `along` 0.75 gives a width of 0.5 and
    // a kerb half as high, so it sinks to the road without a step.
    const auto kerb = [&](const Section& s) { return Clamp01(width(s)); };
    const auto top = [&](const Section& s, float out) { return s.At(out, kerb(s) * kKerbHeight); };
    if (pavement != Vec2(0)) {
      AddBand(to, edge, [&](const Section& s) {
        return Rib{s.centre, top(s, kerb(s) * kKerbWidth), kPaving * 0.6f, palette::kWhitewash};
      });
      AddBand(to, edge, [&](const Section& s) {
        return Rib{top(s, kerb(s) * kKerbWidth), top(s, width(s)), Worn(kPaving, s.centre)};
      });
    }
    AddBand(to, edge, [&](const Section& s) {
      const Vec3 foot = s.At(width(s) + kVergeWidth, -kVergeDrop);
      // Read at twice the verge's width, past the foot, so the outer edge matches the land further
      // out.
      const Color land = LandColorAt(colors_, Flat(s.At(width(s) + 2 * kVergeWidth)));
      return Rib{top(s, width(s)), foot, Lerp(paved ? kGravel : kDirt, land, kerb(s)), land};
    });
  }

  // A raised strip of grass that comes to a point at each junction.
  void LayMedian(const Road& road, const Ribbon& ribbon) {
    const float length = road.centre.Length();
    // The middle span runs forwards only if the road is longer than 14, the length of two noses.
    std::vector<Span> parts = Parts({kMedianNose, length - kMedianNose});
    parts.insert(parts.end(), {{0, kMedianNose}, {length - kMedianNose, length}});
    for (const Span& part : parts) {
      const Sections sections = ribbon.Between(part);
      MeshBuilder& to = works_.At(Layer::Paved, Middle(sections));
      const auto at = [&](const Section& s, float side, bool top) {
        // 0.3 at either end of the road, 0.65 at 3.5 from it and 1 at 7. It scales height as well
        // as width, so the kerb sinks as the strip narrows.
        const float taper = Lerp(0.3f, 1, std::min(s.along, length - s.along) / kMedianNose);
        const float half = (road.profile.median / 2 - 0.5f) * taper;
        return top ? s.At(side * (half - kKerbWidth), kKerbHeight * taper) : s.At(side * half);
      };
      AddBand(to, sections, [&](auto& s) {
        return Rib{at(s, -1, false), at(s, -1, true), kPaving};
      });
      AddBand(to, sections, [&](auto& s) { return Rib{at(s, 1, true), at(s, 1, false), kPaving}; });
      AddBand(to, sections, [&](auto& s) {
        const Color grass =
            Lerp(palette::kPasture, palette::kDryGrass, Noise(Flat(s.centre) / 60.f));
        return Rib{at(s, -1, true), at(s, 1, true), road.BridgeAt(s.along) ? kPaving : grass};
      });
    }
  }

  Works& works_;
  const Map& map_;
  const Picture& colors_;
};

}  // namespace

void LaySurfaces(Works& works, const Map& map, const Picture& colors) {
  Paver paver(works, map, colors);
  for (const Road& road : map.roads) paver.LayRoad(road);
  for (const Junction& junction : map.junctions) paver.LayJunction(junction);
  for (const Site& site : map.sites) paver.LayPlot(site);
}

}  // namespace boleia::world
