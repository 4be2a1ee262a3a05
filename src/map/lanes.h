// Where vehicles drive: one-way lanes, joined end to start, and the shortest way along them.
#pragma once

#include <optional>
#include <vector>

#include "map/course.h"

namespace boleia {

enum class Turn { Straight, Left, Right };

// Exactly one of `road`, `junction` and `site` (its yard) says what a lane lies on.
struct Lane {
  Course path;           // on the surface
  float speedLimit = 0;  // km/h; bends may call for less
  std::vector<int> next;
  int road = -1;
  int junction = -1;
  int site = -1;
  Turn turn = Turn::Straight;
  bool givesWay = false;    // to the lanes of its junction that don't
  bool restricted = false;  // leads into, round or out of a yard: traffic keeps out
  bool overtaking = false;  // the highway's inner lane
};

struct LanePoint {
  int lane = -1;
  float along = 0;
};

struct LaneRoute {
  std::vector<int> lanes;  // the first and the last are driven only in part
  LanePoint from;
  LanePoint to;
  float length = 0;
};

class LaneGraph {
 public:
  std::vector<Lane> lanes;

  // These searches visit every lane: not for every frame.

  LanePoint Nearest(Vec3 position) const;
  // Prefers a lane that runs the way the pose faces.
  LanePoint Nearest(const Pose& pose) const;
  // Turns round in a yard on the way if that is shortest. Empty if there is no way.
  std::optional<LaneRoute> Route(LanePoint from, LanePoint to) const;

  Pose PoseAt(LanePoint point) const { return lanes[point.lane].path.PoseAt(point.along); }
  // The whole route as one line.
  Course Trace(const LaneRoute& route) const;
};

}  // namespace boleia
