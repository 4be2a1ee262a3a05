// The paint on roads and yards, and the wear on yards.
#include "engine/core/random.h"
#include "scenes/world/colors.h"
#include "scenes/world/pieces.h"
#include "scenes/world/ribbon.h"

namespace boleia::world {
namespace {

constexpr float kLift = 0.012f, kLineWidth = 0.18f;
constexpr Color kGrime = Color::Hex(0x0E0906);
constexpr float kDash = 4, kDashPeriod = 11;
// The centre dashes of a street start past its stop line, which ends 5 m from the junction: 3.5 m
// of zebra, 1 m of gap and 0.5 m of line.
constexpr float kZebraLength = 3.5f, kClearOfZebra = 5.5f;

// The offset is asked for at each section, so a line can follow a road whose width changes. The
// whole strip goes to the builder found for its middle, so long lines must be cut with Parts
// first.
void Paint(Works& works, const Sections& sections, const auto& offset, float width, Color color) {
  std::vector<Rib> ribs;
  for (const Section& s : sections) {
    ribs.push_back({s.At(offset(s) - width / 2, kLift), s.At(offset(s) + width / 2, kLift), color});
  }
  AddStrip(works.At(Layer::Detail, Middle(sections)), ribs);
}

struct Painter {
  Works& works;
  Ribbon ribbon;

  void Line(Span span, float offset, Color color, float width = kLineWidth) const {
    for (const Span& part : Parts(span)) {
      Paint(
          works, ribbon.Between(part), [&](auto&) { return offset; }, width, color);
    }
  }

  // Fits a whole number of dashes to the span and spreads them evenly. Over 100 m at a period of
  // 11, the count is 9, so the dashes are 4 m long and about 11.1 m apart. A period of 8 shortens
  // them in proportion, to about 2.9 m. A span under half a period gets none.
  void Dashes(Span span, float offset, Color color, float period = kDashPeriod) const {
    const float count = std::round((span.to - span.from) / period);
    for (float i = 0; i < count; ++i) {
      const float middle = Lerp(span.from, span.to, (i + 0.5f) / count);
      const float half = period * kDash / kDashPeriod / 2;
      Line({middle - half, middle + half}, offset, color);
    }
  }
};

bool Marked(const Road& road) { return road.paved && road.kind != RoadKind::Driveway; }

// Overtaking is allowed where the road is straight and hides nothing behind a crest.
bool OpenRoad(const Road& road, Span span) {
  constexpr float kSight = 35, kGreatestTurn = 5;
  // The parts come from Parts over the whole road, so the first starts at 0 and the last ends at
  // its length: both keep solid lines. The 1 m of slack absorbs rounding in the last part's end.
  return span.from > 0 && span.to < road.centre.Length() - 1 &&
         Angle(road.centre.DirectionAt(span.from - kSight),
               road.centre.DirectionAt(span.to + kSight)) < kGreatestTurn;
}

void PaintCentre(const Painter& painter, const Road& road) {
  const float length = road.centre.Length();
  if (road.kind == RoadKind::Street) {
    painter.Dashes({kClearOfZebra, length - kClearOfZebra}, 0, kYellowPaint, 8);
    return;
  }
  for (const Span& part : Parts({0, length})) {
    if (road.profile.median == 0 && OpenRoad(road, part)) {
      painter.Dashes(part, 0, kYellowPaint);
      continue;
    }
    // Without a median the two lines stand 0.18 m either side of the centre. At 0.15 m wide, they
    // leave a gap of 0.21 m. With a median they run along its edges.
    const float offset = std::max(kLineWidth, road.profile.median / 2);
    for (float side : {-1, 1}) painter.Line(part, side * offset, kYellowPaint, 0.15f);
  }
}

void PaintLanes(const Painter& painter, const Road& road) {
  const RoadProfile& profile = road.profile;
  const Span whole{0, road.centre.Length()};
  for (float side : {-1, 1}) {
    // Counting from 1 draws dividers only, so a road with one lane a side has none.
    for (int lane = 1; lane < profile.lanes; ++lane) {
      painter.Dashes(whole, side * (profile.LaneOffset(lane) - profile.laneWidth / 2), kWhitePaint);
    }
    // Line holds a single offset, so the edge goes straight to Paint, which follows HalfWidthAt
    // where the road widens.
    const auto edge = [&](const Section& s) {
      return side * (road.HalfWidthAt(s.along) - profile.shoulder);
    };
    for (const Span& part : Parts(whole)) {
      Paint(painter.works, painter.ribbon.Between(part), edge, kLineWidth, kWhitePaint);
    }
  }
}

void PaintMouth(Works& works, const Road& road, const Junction::Arm& arm) {
  const Painter painter{works, Ribbon(road.centre)};
  // Measures from the junction's end of the road, whichever end that is. On a road 200 m long,
  // from(0, 3.5) is 0 to 3.5 if the arm leaves the junction, and 196.5 to 200 if it arrives.
  const auto from = [&](float near, float far) {
    const float length = road.centre.Length();
    return arm.leaves ? Span{near, far} : Span{length - far, length - near};
  };
  const RoadProfile& profile = road.profile;
  const bool zebra = road.kind == RoadKind::Street;
  // Bars 0.5 m wide stand 1 m apart, at 0.5, 1.5 and so on to either side, so the gaps are as wide
  // as the bars, the one over the centre included.
  for (float x = 0.5f; zebra && x < profile.HalfWidth(); ++x) {
    for (float side : {-1, 1}) painter.Line(from(0, kZebraLength), side * x, kWhitePaint, 0.5f);
  }
  // An arm with priority keeps its zebra but gets no stop line.
  if (arm.priority) return;
  // The stop line is one short strip as wide as all the lanes of a side, centred on the half where
  // traffic comes up to the junction. Traffic keeps right, so that half is on the road's left when
  // the road leaves the junction, and on its right when it arrives.
  const float width = profile.lanes * profile.laneWidth, back = zebra ? kZebraLength + 1 : 0;
  painter.Line(from(back, back + 0.5f), (profile.median + width) / (arm.leaves ? -2 : 2),
               kWhitePaint, width);
}

// The lines of the road that has priority, and those round the corners.
void PaintJunction(Works& works, const Junction& junction, const std::vector<Road>& roads) {
  std::vector<const Junction::Arm*> through;
  for (size_t i = 0; i < junction.arms.size(); ++i) {
    const Junction::Arm& arm = junction.arms[i];
    const Road &road = roads[arm.road], &next = roads[junction.NextArm(i).road];
    // Where only two arms meet, one road merely runs on into the other, so neither gets a zebra or
    // a stop line.
    if (Marked(road) && junction.arms.size() > 2) PaintMouth(works, road, arm);
    if (Marked(road) && arm.priority) through.push_back(&arm);
    // The corner is left out only if both of its roads come after Country in RoadKind; one road up
    // to Country is enough to have it lined.
    if (std::min(road.kind, next.kind) > RoadKind::Country) continue;
    // Negative, as the right of a corner's section points off the road. The inset blends from this
    // arm's shoulder to the next one's, so the line meets the edge lines of both.
    const auto inset = [&](const Section& s) {
      return -Lerp(road.profile.shoulder, next.profile.shoulder, s.along);
    };
    Paint(works, CornerSections(junction, i), inset, kLineWidth, kWhitePaint);
  }
  // A line through the junction needs two marked arms with priority to join; with more, the first
  // two are used.
  if (through.size() < 2) return;
  const Junction::Arm &a = *through[0], &b = *through[1];
  const Course line(Bend(a.mouth, -a.outward, b.mouth, b.outward, 0.56f, 12));
  const Painter painter{works, Ribbon(line)};
  const RoadProfile& profile = roads[a.road].profile;
  // If either road has a single lane a side, the centre line is carried across; otherwise the
  // dividers between the lanes are, placed by the first road's profile.
  if (std::min(profile.lanes, roads[b.road].profile.lanes) == 1) {
    painter.Dashes({0, line.Length()}, 0, kYellowPaint, 5);
    return;
  }
  for (float side : {-1, 1}) {
    painter.Dashes({0, line.Length()}, side * (profile.median / 2 + profile.laneWidth),
                   kWhitePaint);
  }
}

// The joints of the slabs, and arrows that show the way round.
void PaintYard(Works& works, const Site& site) {
  MeshBuilder& to = works.At(Layer::Detail, site.yard.pose.position);
  constexpr int kSlabs = 6;
  // Six slabs a side make five joints each way. In a yard 60 m wide they fall at -20, -10, 0, 10
  // and 20. The same half width sets their length and spacing in both directions, so the yard is
  // taken as square.
  for (int i = 1; i < kSlabs; ++i) {
    for (float turn : {0, 90}) {
      // Joints lie at half of kLift, arrows at kLift and wear at twice kLift, so that each shows
      // over the one before.
      const auto at = to.At(site.yard.pose * Pose{kUp * kLift / 2.0f, Euler(0, turn, 0)});
      const float half = site.yard.size.x / 2, x = Lerp(-half, half, 1.0f * i / kSlabs);
      to.Paint(kYardConcrete * 0.72f)
          .Quad({x - 0.05f, 0, -half}, {x - 0.05f, 0, half}, {x + 0.05f, 0, half},
                {x + 0.05f, 0, -half});
    }
  }
  to.Paint(Lerp(kYardConcrete, kWhitePaint, 0.7f));
  for (float turn : {0, 90, 180}) {
    const auto at = to.At(site.SpawnFacing(YawOf(site.entrance.rotation * kForward) + turn));
    to.Quad({-0.2f, kLift, -2}, {-0.2f, kLift, 0.5f}, {0.2f, kLift, 0.5f}, {0.2f, kLift, -2});
    to.Triangle({-0.8f, kLift, 0.5f}, {0, kLift, 2.4f}, {0.8f, kLift, 0.5f});
  }
}

// The track of a wheel round a circle: soft at its edges, and fainter here and there.
void TyreTrack(MeshBuilder& to, Vec3 centre, float radius, float opacity, Random& random) {
  constexpr int kSteps = 28;
  constexpr float kHalfWidth = 0.5f;
  const float phase = random.Range(0, 2 * kPi);
  std::vector<Rib> inner, outer;
  for (int i = 0; i <= kSteps; ++i) {
    const Vec3 out = Raised(Heading(-360.0f * i / kSteps), 0), middle = centre + out * radius;
    // The shade makes exactly two waves in a full turn, so it matches where the ring closes. It
    // swings between 0.4 and 1 times the opacity: 0.08 to 0.2 for a track of 0.2.
    const Color dark =
        kGrime.WithAlpha(opacity * (0.7f + 0.3f * std::sin(phase + 4 * kPi * i / kSteps)));
    inner.push_back({middle - out * kHalfWidth, middle, kGrime.WithAlpha(0), dark});
    outer.push_back({middle, middle + out * kHalfWidth, dark, kGrime.WithAlpha(0)});
  }
  AddStrip(to, inner);
  AddStrip(to, outer);
}

void Stain(MeshBuilder& to, Vec3 centre, Random& random) {
  // Marks where this stain's vertices begin, so that Edit leaves the tracks and stains already in
  // the builder alone.
  const MeshBuilder::Mark first = to.Here();
  const auto at = to.At(centre, {0, random.Range(0, 180), 0}, {random.Range(1, 2), 1, 1});
  const float opacity = random.Range(0.15f, 0.4f);
  to.Lathe({{random.Range(0.6f, 1.6f), 0}, {0, 0}}, 7);
  to.Edit(
      [&](Vertex& v) {
        // Only the vertices at the centre are dark. The rim is at least 0.6 m out, so it is clear
        // and the stain fades towards it.
        v.color = kGrime.WithAlpha(Distance(v.position, centre) < 0.1f ? opacity : 0);
      },
      first);
}

// Where rigs have turned, and stood dripping.
void WearYard(Works& works, const Site& site, Random& random) {
  MeshBuilder& to = works.At(Layer::Wear, site.yard.pose.position);
  // Braces fix the order of the two draws, x before z. Every draw moves the shared generator on,
  // so an extra one changes all the wear laid after it.
  const auto within = [&](float reach) {
    return site.yard.pose *
           Vec3{random.Range(-reach, reach), 2 * kLift, random.Range(-reach, reach)};
  };
  // Two loops, each a pair of wheel tracks 2 m apart. The wider loop's centre strays up to 4 m
  // each way, the other's only 0.5 m.
  for (float radius : {Site::kLoopRadius, Site::kLoopRadius + 3}) {
    const Vec3 centre = within(radius == Site::kLoopRadius ? 0.5f : 4);
    for (float side : {-1, 1})
      TyreTrack(to, centre, radius + side, site.paved ? 0.2f : 0.3f, random);
  }
  for (int i = 0; i < 12; ++i) Stain(to, within(site.yard.size.x / 2 - 4), random);
}

}  // namespace

void LayMarkings(Works& works, const Map& map) {
  for (const Road& road : map.roads) {
    if (!Marked(road)) continue;
    // With the tolls given, the ribbon keeps enough sections there for the edge lines to follow
    // the widening.
    const Painter painter{works, Ribbon(road.centre, road.tolls)};
    PaintCentre(painter, road);
    if (road.kind != RoadKind::Street) PaintLanes(painter, road);
  }
  for (const Junction& junction : map.junctions) PaintJunction(works, junction, map.roads);
  Random random;
  for (const Site& site : map.sites) {
    if (site.paved) PaintYard(works, site);
    WearYard(works, site, random);
  }
}

}  // namespace boleia::world
