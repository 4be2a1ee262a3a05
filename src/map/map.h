// The world's geography, derived once from data/map: `engine.Shared<Map>()`. It holds no scene
// objects. Points on the map are Vec2s whose y is the world's z; north is +z.
#pragma once

#include <array>
#include <string_view>

#include "map/land.h"
#include "map/lanes.h"
#include "map/places.h"
#include "map/roads.h"

namespace boleia {

class Data;
class Engine;

struct Map {
  std::vector<Road> roads;
  std::vector<Junction> junctions;
  std::vector<Town> towns;
  std::vector<Site> sites;
  std::vector<Start> starts;
  std::vector<RoadSpot> tollPlazas;
  std::vector<RoadSpot> speedCameras;
  std::vector<RoadSpot> busStops;
  Course railway;  // on top of the rails, from one tunnel's mouth to the other's
  RoadSpot levelCrossing;
  std::array<Pose, 2> ferryBerths;  // the middle of each dock's quay, facing the water
  LaneGraph lanes;
  Land land;

  explicit Map(Engine& engine);
  // Throws a DataError for a description that makes no sound map.
  Map(const Data& landFile, const Data& roadsFile, const Data& placesFile);

  // By id or alias. Throws std::out_of_range for a name that the map lacks.
  const Site& FindSite(std::string_view name) const;
  const Start& FindStart(std::string_view id) const;

  // Of the land. It is drawn up to 0.3 m off, and more from afar, so sink what stands on it.
  float Height(float x, float z) const { return land.height.Sample({x, z}); }
  float Height(Vec2 point) const { return land.height.Sample(point); }
  Vec3 OnGround(Vec2 point) const { return Raised(point, Height(point)); }
  Vec3 Normal(Vec2 point) const;
  Cover CoverAt(Vec2 point) const { return land.cover.Nearest(point); }

  // Metres to the nearest edge, negative inside; the first two stop at Land::kFar.
  float DistanceToRoad(Vec2 point) const { return land.roadDistance.Sample(point); }
  float DistanceToPlot(Vec2 point) const { return land.plotDistance.Sample(point); }
  float DistanceToWater(Vec2 point) const { return land.waterDistance.Sample(point); }
  // The least of the three.
  float Clearance(Vec2 point) const {
    return std::min({DistanceToRoad(point), DistanceToPlot(point), DistanceToWater(point)});
  }
};

}  // namespace boleia
