// Drives the player's vehicle to an object with the four driving keys: pure pursuit along an
// itinerary, waiting for or going round what is in the way, and backing up when it cannot turn.
#pragma once

#include "play/axis_keys.h"
#include "play/itinerary.h"
#include "play/player.h"
#include "play/rig.h"

namespace boleia {

class TrafficManager;

class Autopilot {
 public:
  Autopilot(Player& player, Object& target);

  // Sets the keys for the next frame. False once it stands inside the target; a PlayError if it
  // cannot get there.
  bool Step();
  const DriveResult& Result() const { return result_; }

 private:
  struct Obstacle {
    Ref<Object> object;
    float along = kInfinity;
  };
  // A stretch on which it keeps to one side of the itinerary.
  struct Detour {
    float along = 0;
    float right = 0;
  };

  // autopilot.cpp: what to do.
  void Plan();
  void Locate();
  bool InsideTarget() const;
  void CheckHealth() const;
  [[noreturn]] void Fail(const std::string& why) const;
  void GoOn();
  void BackUp();
  void StartBackingUp();

  // autopilot_lookout.cpp: what is in the way.
  Vec3 LinePoint(float along) const;
  float NoseAlong() const { return along_ + rig_.nose - rig_.pivot; }
  Obstacle LookAhead(float metres) const;
  Obstacle CrossTraffic(float metres) const;
  float SpeedBehindObstacle() const;
  bool FindDetour();
  bool Touching(float direction) const;

  // autopilot_controls.cpp: how to do it.
  Vec3 AimPoint() const;
  void Steer();
  void HoldSpeed(float wanted);

  Player& player_;
  Rig rig_;
  Ref<TrafficManager> traffic_;
  Ref<Object> target_;
  std::string targetName_;
  Vec3 goal_;
  Itinerary plan_;
  AxisKeys wheel_, pedals_;
  DriveResult result_;

  float along_ = 0;      // of the rig's pivot
  float offLine_ = 0;    // m
  bool joined_ = false;  // it has been on the line
  float farthest_ = 0;
  float sinceProgress_ = 0;  // s
  int triesHere_ = 0;        // reversals since the last progress
  int plans_ = 0;
  Obstacle obstacle_;
  Detour detour_;
  float sinceLook_ = kInfinity;  // s
  float waited_ = 0;             // s, standing behind the obstacle
  float stalled_ = 0;            // s, standing for no reason that it can see
  float backingFor_ = 0;         // s left
  float cruise_ = 0;             // learnt: the pedal that holds the speed
  float lock_ = 2;               // learnt: how many times the geometric steering angle a bend takes
};

}  // namespace boleia
