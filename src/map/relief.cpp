/*
 * Builds three grids of the land from its description: signed distance to the sea, signed distance
 * to all water, and the height of the ground. The constructor must fill them in that order,
 * because the water grid reads the sea grid and the heights sample the water grid. The readers at
 * the top check points and lines before a course is made from them. Level works on the finished
 * heights and needs the water grid too, so that shores keep their shape.
 */
#include "map/relief.h"

#include "art/kit/noise.h"

namespace boleia {
namespace {

constexpr float kWaterStep = 16, kHeightStep = 8, kShoreStep = 50;
constexpr float kHighest = 300;

struct Peak {
  Vec2 at;
  float radius, height;
};

// Positive to the left of the line.
float SideDistance(const Course& line, Vec2 point) {
  const Course::Nearest nearest = line.NearestTo(point);
  const Vec2 left = -RightOf(Flat(line.DirectionAt(nearest.along)));
  return nearest.distance * Sign(Dot(point - Flat(line.At(nearest.along)), left));
}

// A peak gives its full height at its middle, half of it halfway out and nothing from its radius
// on. Peaks that overlap add up.
float PeakHeight(const std::vector<Peak>& peaks, Vec2 point) {
  float height = 0;
  for (const Peak& peak : peaks) {
    height += peak.height * SmoothStep(peak.radius, 0, Distance(point, peak.at));
  }
  return height;
}

// Both branches give 0 at the waterline, so the shore has no step. The bed falls 0.12 m per metre
// and reaches its floor of -6 m at 50 m out. The bank is 1.3 m high at 20 m inland and nears 2.6 m
// without getting there.
float ShoreHeight(float waterDistance) {
  constexpr float kDeepest = -6, kBank = 2.6f;
  if (waterDistance < 0) return std::max(kDeepest, waterDistance * 0.12f);
  return kBank * waterDistance / (waterDistance + 20);
}

}  // namespace

Vec2 ReadMapPoint(const Data& point) {
  constexpr float kFarthest = 2500;
  for (const Data& metres : point.Items()) metres.Within(-kFarthest, kFarthest);
  return point.As<Vec2>();
}

std::vector<Vec2> ReadMapPoints(const Data& list) {
  std::vector<Vec2> points;
  for (const Data& point : list.Items()) points.push_back(ReadMapPoint(point));
  return points;
}

Course ReadCourse(const Data& list, float spacing) {
  const std::vector<Vec2> corners = ReadMapPoints(list);
  if (corners.size() < 2) list.Fail("expected two points or more");
  // Equal neighbours would leave a stretch without a direction. Only neighbours are compared, so a
  // line may come back to an earlier point.
  if (std::ranges::adjacent_find(corners) != corners.end()) list.Fail("has the same point twice");
  return RoundedCourse(corners, 200, spacing);
}

Relief::Relief(const Data& landFile)
    : seed(landFile.Get<int>("seed")),
      seaDistance(kWaterStep, 0),
      waterDistance(kWaterStep, 0),
      height(kHeightStep, 0) {
  const Course coast = ReadCourse(landFile["coast"], kShoreStep),
               river = ReadCourse(landFile["river"]["course"], kShoreStep);
  for (const Data& metres : landFile["river"]["width"].Items()) metres.Within(10, 400);
  const Vec2 width = landFile["river"].Get<Vec2>("width");
  seaDistance.Fill([&](Vec2 point, int, int) {
    return SideDistance(coast, point) + 24 * (Noise(point / 130.0f, seed) - 0.5f);
  });
  waterDistance.Fill([&](Vec2 point, int x, int z) {
    const Course::Nearest nearest = river.NearestTo(point);
    // The river's width runs evenly from the first value at its start to the second at its end.
    // With 40 and 100, the half width midway is 35 m, so a point 50 m from the centre line there
    // has 15 m to the water.
    const float half = Lerp(width.x, width.y, nearest.along / river.Length()) / 2;
    // The smaller distance wins, so a point in either water is negative. Using the same x and z
    // for both grids relies on their common step.
    return std::min(seaDistance.At(x, z), nearest.distance - half);
  });

  const Data hills = landFile["hills"];
  const float rolling = hills["rolling"].Within(0, kHighest),
              rim = hills["rim"].Within(0, kHighest);
  std::vector<Peak> peaks;
  for (const Data& peak : hills.Items("peaks")) {
    peaks.push_back({ReadMapPoint(peak["at"]), peak["radius"].Within(1, 2000),
                     peak["height"].Within(0, kHighest)});
  }
  // Hills fade in with distance from the water: the rolling land between 20 and 520 m, the peaks,
  // ridges and knolls between 5 and 190 m. Under water both shares are 0 and only ShoreHeight
  // counts. The ridges follow the larger of the two coordinates, so they form a square rim. Each
  // noise has its own offset to the seed, or their patterns would rise and fall together.
  height.Fill([&](Vec2 point, int, int) {
    const float water = waterDistance.Sample(point);
    const float rough = 0.55f + 0.9f * FractalNoise(point / 210.0f, 3, seed + 1);
    const float edge = std::max(std::abs(point.x), std::abs(point.y));
    const float ridges = rim * SmoothStep(Land::kLimit - 90, Grid<float>::kHalfExtent + 60, edge);
    const float knolls = rolling * 0.3f * SmoothStep(0.45f, 1, Noise(point / 150.0f, seed + 3));
    return ShoreHeight(water) +
           SmoothStep(20, 520, water) * rolling * FractalNoise(point / 560.0f, 3, seed + 2) +
           SmoothStep(5, 190, water) * (rough * (PeakHeight(peaks, point) + ridges) + knolls);
  });
}

void Relief::Level(const Plot& plot, float reach) {
  constexpr float kLevelTo = 20;
  // Half the plot's diagonal plus the reach takes in every point to be eased, whichever way the
  // plot is turned.
  height.ForEachNear(Flat(plot.pose.position), Length(plot.size) / 2 + reach, [&](int x, int z) {
    const Vec2 point = height.Position(x, z);
    // The share is full up to 20 m from the plot and 0 at the reach, and it fades out towards
    // water. It blends from the present height, so a later plot works on what earlier ones left:
    // 10 m with a target of 20 m and a share of a half becomes 15 m.
    const float share = SmoothStep(reach, kLevelTo, plot.DistanceTo(point)) *
                        SmoothStep(5, 70, waterDistance.Sample(point));
    height.At(x, z) = Lerp(height.At(x, z), plot.pose.position.y - Land::kRoadBed, share);
  });
}

}  // namespace boleia
