// Turns the description of the map into a Map, stage by stage. Only Map's constructor uses it.
#pragma once

#include <map>
#include <optional>

#include "map/map.h"
#include "map/relief.h"

namespace boleia {

// Between the points of a road's centre line, metres.
inline constexpr float kRoadSpacing = 4;

// What the stages hand on to each other besides the map itself.
struct Survey {
  Map& map;
  Relief relief;
  std::array<RoadProfile, 5> profiles{};  // by RoadKind
  std::map<std::string, int> junctionNames;
  std::map<int, float> givenHeights;  // by junction
  std::vector<Data> roadSources;      // to blame, by road

  // These return its index.
  int AddJunction(Vec2 at, int town = -1);
  int AddRoad(Road road, const Data& source);
  Road NewRoad(std::string name, RoadKind kind) const;

  // The town that an entry names, or -1.
  int ReadTown(const Data& entry) const;
  // Its `at`, or its `grid` in its `town`.
  Vec2 ReadPoint(const Data& entry) const;
  // On the nearest road that is no driveway, facing so that the point is on the right.
  RoadSpot NearestSpot(Vec2 point) const;
};

// In order. Roads begin flat, reaching from the middle of one junction to the middle of the next.
void LayTowns(Survey& survey, const Data& towns);
void LayRoads(Survey& survey, const Data& roadsFile);
void LayDriveways(Survey& survey, const Data& sites);
// Cuts the roads back to make room for the corners.
void ShapeJunctions(Survey& survey);
// Gives heights to junctions, roads and the railway, and finds the bridges.
void GradeRoads(Survey& survey);
void LayPlots(Survey& survey, const Data& sites);
void LayLanes(Map& map);
void ShapeLand(Survey& survey);
void CoverLand(Survey& survey, const Data& regions);

}  // namespace boleia
