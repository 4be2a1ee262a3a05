// The driving of all the traffic, on the map alone: it knows no scene objects. Following is in
// flow.cpp, junctions in right_of_way.cpp, and leaving the lane in manoeuvres.cpp.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "traffic/lookout.h"

namespace boleia::traffic {

class Flow {
 public:
  std::vector<Driver> drivers;
  std::vector<Obstacle> obstacles;  // all that is not traffic
  Vec2 attraction{0};               // drivers favour the turns that lead towards it
  Random random;

  Flow(const Network& network, const Habits& habits, uint64_t seed)
      : random(seed), network_(network), habits_(habits) {}

  void Step(float seconds);
  // Whether no car is within `spacing` metres of the spot, on its lane or bound for it.
  bool HasRoom(const Network::Spot& spot, float spacing) const;
  // Sets off at a speed that is safe there.
  void Enter(Driver& driver, LanePoint point);
  // Lets a wreck drive on, if it has come to rest in its lane and facing the right way.
  bool Resume(Driver& driver);

 private:
  void Think(Driver& driver);
  void Move(Driver& driver, float seconds);
  void PlanRoute(Driver& driver, size_t fromLeg);
  int ChooseExit(const Way& way);
  // The Intelligent Driver Model's acceleration behind something, keeping `least` metres.
  float Follow(const Driver& driver, float gap, float speedAhead, float least) const;
  float Follow(const Driver& driver, const Sighting& ahead) const;
  // From the nose to the nearest place that it may not pass for now.
  float RoomAhead(const Driver& driver, const Sighting& ahead) const;

  // True while it must wait at the end of its lane.
  bool Negotiate(Driver& driver, const Sighting& ahead);
  bool FirstInLine(const Driver& driver) const;
  bool InConvoy(const Driver& driver) const;
  bool YieldsToTraffic(const Driver& driver) const;
  bool YieldsTo(const Driver& driver, const Driver& other, const Conflict& conflict) const;
  bool YieldsToPlayer(const Driver& driver) const;

  bool ChangeLane(Driver& driver, const Sighting& ahead);
  bool SafeToJoin(const Driver& moved) const;
  bool Pass(Driver& driver, const Sighting& ahead);
  bool BacksAway(const Driver& driver, const Sighting& ahead) const;
  bool OncomingCanWait(const Driver& driver, LanePoint hold, float stretch) const;

  const Network& network_;
  Habits habits_;
  Lookout lookout_;
  size_t steps_ = 0;
  float playerStood_ = 0;  // s
};

}  // namespace boleia::traffic
