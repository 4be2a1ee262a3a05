// Gives each junction its arms, its corners and its rule of priority.
#include "map/survey.h"

namespace boleia {
namespace {

using Arm = Junction::Arm;

constexpr float kLeastSetback = 8, kShortestRoad = 10, kDrivewayLength = 6;
constexpr float kSharpestCorner = 55, kNoCorner = 160;  // degrees between arms
// Corners are flatter than a circle, to leave room for a trailer that cuts in.
constexpr float kInnerPull = 0.38f, kOuterPull = 0.66f;

float ArmYaw(const Arm& arm) { return YawOf(Raised(arm.outward, 0)); }
// The turn from `arm` round to `next`, from 0 up to 360, so the order counts: yaws of 350 and 80
// give 90, but swapped they give 270.
float AngleBetween(const Arm& arm, const Arm& next) {
  return Repeat(ArmYaw(next) - ArmYaw(arm), 360);
}

// Takes the end of the course that touches the junction. A course runs towards the junction at its
// far end, so the direction is turned round there to point outward.
void Aim(Arm& arm, const Course& centre) {
  const float along = arm.leaves ? 0 : centre.Length();
  arm.mouth = centre.At(along);
  arm.outward = Flat(centre.DirectionAt(along)) * (arm.leaves ? 1.0f : -1.0f);
}

// Sorted by yaw, so that NextArm gives the neighbour with which an arm shares a corner. A driveway
// has no junction at its far end and adds one arm only.
void GatherArms(Map& map) {
  for (int i = 0; i < std::ssize(map.roads); ++i) {
    const Road& road = map.roads[i];
    for (bool leaves : {true, false}) {
      const int junction = leaves ? road.from : road.to;
      if (junction < 0) continue;
      Aim(map.junctions[junction].arms.emplace_back(Arm{i, leaves}), road.centre);
    }
  }
  for (Junction& junction : map.junctions) std::ranges::sort(junction.arms, {}, ArmYaw);
}

// How far along `road` its corner with `other` ends.
float Setback(const Road& road, const Road& other, float degrees) {
  // Near 180 degrees the sine below goes to zero and then changes sign, so wide corners leave
  // before it.
  if (degrees > kNoCorner) return kLeastSetback;
  const bool slow = road.kind > RoadKind::Country && other.kind > RoadKind::Country;
  const float radius = slow ? 14 : 17, angle = Radians(degrees);
  const float edgesMeet =
      (other.profile.HalfWidth() + road.profile.HalfWidth() * std::cos(angle)) / std::sin(angle);
  // To where the two edges cross, then on by the tangent of the rounding circle. At 90 degrees,
  // with the other road 5 m to each side and a radius of 17, that is 5 + 17 = 22 m.
  return std::max(kLeastSetback, edgesMeet + radius / std::tan(angle / 2));
}

// By road: how much to take off its start and off its end.
std::vector<Vec2> FindSetbacks(const Survey& survey) {
  const Map& map = survey.map;
  std::vector<Vec2> setbacks(map.roads.size());
  // An arm has a corner on either side, and the larger setback must win. The two roads of one
  // corner can differ in width, so each is worked out separately.
  const auto widen = [&](const Arm& arm, const Arm& other, float angle) {
    float& setback = setbacks[arm.road][arm.leaves ? 0 : 1];
    setback = std::max(setback, Setback(map.roads[arm.road], map.roads[other.road], angle));
  };
  for (const Junction& junction : map.junctions) {
    for (size_t i = 0; i < junction.arms.size(); ++i) {
      const Arm &arm = junction.arms[i], &next = junction.NextArm(i);
      const Data& source = survey.roadSources[std::max(arm.road, next.road)];
      // A lone arm is its own neighbour. This comes before the test of the angle, which would be 0
      // here and give the wrong message.
      if (&arm == &next) source.Fail("is a dead end, where a rig could not turn: end it at a site");
      const float angle = AngleBetween(arm, next);
      if (angle < kSharpestCorner) source.Fail("meets another road at too sharp an angle");
      widen(arm, next, angle);
      widen(next, arm, angle);
    }
  }
  return setbacks;
}

// Aims the arms again, since trimming the roads has moved their mouths. A corner runs from the
// right edge of one arm to the left edge of the next.
void RoundCorners(Junction& junction, const std::vector<Road>& roads) {
  for (Arm& arm : junction.arms) Aim(arm, roads[arm.road].centre);
  const auto edge = [&](const Arm& arm, float side) {
    return arm.mouth + Raised(RightOf(arm.outward) * side * roads[arm.road].profile.HalfWidth(), 0);
  };
  for (size_t i = 0; i < junction.arms.size(); ++i) {
    Arm& arm = junction.arms[i];
    const Arm& next = junction.NextArm(i);
    const float angle = AngleBetween(arm, next);
    const bool even = roads[arm.road].kind == roads[next.road].kind;
    arm.corner =
        Bend(edge(arm, 1), -arm.outward, edge(next, -1), next.outward,
             angle < 180 ? kInnerPull : kOuterPull, even && std::abs(angle - 180) < 1 ? 1 : 10);
  }
}

// The two biggest roads have priority; among equals, the straightest pair.
void SetPriority(Junction& junction, const std::vector<Road>& roads) {
  const auto rank = [&](const Arm& arm) { return static_cast<int>(roads[arm.road].kind); };
  float best = kInfinity;
  for (const Arm& a : junction.arms) {
    for (const Arm& b : junction.arms) {
      // The lowest score wins. A straight pair gains 4 over one at right angles, which outweighs
      // one step of rank (3 - 4 = -1) but not two (6 - 4 = 2).
      const float score = 3.0f * (rank(a) + rank(b)) + 4 * Dot(a.outward, b.outward);
      if (&a == &b || score >= best) continue;
      best = score;
      for (Arm& arm : junction.arms) arm.priority = &arm == &a || &arm == &b;
    }
  }
}

}  // namespace

// All setbacks are found before any road is trimmed, as they assume centre lines that still reach
// the junctions.
void ShapeJunctions(Survey& survey) {
  Map& map = survey.map;
  GatherArms(map);
  const std::vector<Vec2> setbacks = FindSetbacks(survey);
  for (size_t i = 0; i < map.roads.size(); ++i) {
    Road& road = map.roads[i];
    const float from = setbacks[i][0];
    const float to = road.to < 0 ? from + kDrivewayLength : road.centre.Length() - setbacks[i][1];
    // Setbacks of 22 and 20 on a road of 50 m leave 8 m, which is too short. Driveways are exempt:
    // they keep a fixed length beyond their setback.
    if (road.to >= 0 && to - from < kShortestRoad) {
      survey.roadSources[i].Fail("has two junctions or driveways too close together");
    }
    // This changes what a distance along the road means, so nothing measured before it still
    // holds.
    road.centre = road.centre.Resampled(from, to, kRoadSpacing);
  }
  for (Junction& junction : map.junctions) {
    RoundCorners(junction, map.roads);
    SetPriority(junction, map.roads);
    junction.paved = std::ranges::any_of(junction.arms, [&](const Arm& arm) {
      return map.roads[arm.road].paved && map.roads[arm.road].site < 0;
    });
  }
}

}  // namespace boleia
