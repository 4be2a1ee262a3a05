// The autopilot's plan: a line to follow from a vehicle to a goal, and how fast it may be taken.
#pragma once

#include <vector>

#include "map/course.h"

namespace boleia {

class LaneGraph;

struct Itinerary {
  // A way across a junction, and where on the line it begins.
  struct Crossing {
    int lane = -1;
    float along = 0;
  };

  Course line;                // its points are evenly spaced
  std::vector<float> speeds;  // m/s at each point: within the limit, slowing for what follows
  std::vector<Crossing> crossings;

  float SpeedAt(float along) const;
  // 1/m, positive to the right, averaged over `reach` metres each way.
  float CurvatureAt(float along, float reach) const;
  // Where on it a point is that was lately at `along`: a line may cross itself.
  Course::Nearest Follow(Vec2 point, float along) const;
};

// How hard the autopilot plans to brake, in m/s².
inline constexpr float kPlannedBraking = 2;

// Keeps to the right-hand lanes. Without lanes it goes straight there. Throws a PlayError if no
// lane leads to the goal.
Itinerary PlanItinerary(const LaneGraph* lanes, const Pose& from, Vec3 goal);

}  // namespace boleia
