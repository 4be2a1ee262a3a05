// One vehicle of the traffic: where it is on the lanes, and what it means to do.
#pragma once

#include <array>

#include "traffic/footprint.h"
#include "traffic/network.h"
#include "traffic/settings.h"

namespace boleia::traffic {

inline constexpr float kReversingSpeed = 1.4f;  // m/s

// A stretch of the present lane that is driven to one side of it. A change of lane is a detour
// that is already out.
struct Detour {
  float offset = 0;  // m to the right
  Span out{-2, -1};
  Span back;
  std::optional<float> holdsOncomingAt;  // along the oncoming lane, while passing in it

  float OffsetAt(float along) const {
    return offset * (SmoothStep(out.from, out.to, along) - SmoothStep(back.from, back.to, along));
  }
};

struct Driver {
  enum class State { Away, Driving, Wrecked };

  const Network* network = nullptr;
  Build build;
  State state = State::Away;

  int previous = -1;           // the lane that it came from
  std::array<int, 4> route{};  // the lane that it is on, then those that follow
  float along = 0;             // of its middle
  std::optional<Detour> detour;
  float speed = 0;          // never negative
  bool backingOff = false;  // from what is ahead; it reverses while there is room behind
  bool reversing = false;
  float acceleration = 0;
  Pose pose;  // on the ground, under its middle
  Footprint area;

  int crossing = -1;    // the way across a junction that it has been given
  bool asking = false;  // it is first at the junction ahead, and only others keep it there
  bool lettingPlayerOut = false;  // it is first at the junction ahead, and the player has it
  float standing = 0;             // s since it last moved
  float keptWaiting = 0;          // s at the junction ahead, first in line

  bool Live() const { return state != State::Away; }
  bool Driving() const { return state == State::Driving; }
  const Way& WayAt(size_t leg) const { return network->ways[route[leg]]; }
  float Nose() const { return along + build.length / 2; }
  float Tail() const { return along - build.length / 2; }
  // From its nose to the end of the present lane.
  float ToEnd() const { return WayAt(0).length - Nose(); }
  // From its nose to a point of a lane on its route.
  std::optional<float> DistanceTo(LanePoint point) const;
  // On its way, by distance from the start of the present lane.
  Vec3 PointAt(float distance) const;
  // What bends, limits and giving way allow here, m/s.
  float DesiredSpeed() const;
  // Negative to the left, zero for none.
  float Signal() const;
  Obstacle AsObstacle() const;
  // Sets `pose` and `area` from its place on the lane.
  void Locate();
};

}  // namespace boleia::traffic
