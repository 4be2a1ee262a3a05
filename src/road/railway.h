// The train, which runs only while the player is near the level crossing, and that crossing.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "road/zone.h"

namespace boleia {

class AudioSource;

class SystemTrem : public FlagZone {
 public:
  Ref<Object> Trem;
  Ref<Object> TextoCuidado;

  void AtivaTrem();
  void DesativaTrem();

 private:
  void Entered() override;
  void Left() override;
};

// The end of the line.
class SystemTrem_Desactive : public Component {
 public:
  Ref<Object> TremDesativa;
  bool ToDentro = false;

  void DesativaTrem();
  void OnTriggerEnter(Collider& other) override;
};

// Sets off afresh each time it is enabled. It stops short of whatever stands on the crossing.
class Train : public Component {
 public:
  std::function<Pose(float along)> track;
  std::vector<Ref<Object>> cars;  // kinematic bodies, from the front
  float carLength = 0;
  float speed = 0;       // m/s
  float startsAt = 0;    // m along the track, of the first car's middle
  float crossingAt = 0;  // m along the track
  float roadWidth = 0;
  Ref<AudioSource> horn;

  // Near enough to close the road.
  bool AtCrossing() const;

  void OnEnable() override;
  void OnPhysicsStep() override;

 private:
  bool CrossingBlocked() const;
  void PlaceCars();

  float along_ = 0;
  float pace_ = 0;
};

class LevelCrossing : public Component {
 public:
  Ref<Train> train;
  std::vector<Ref<Object>> booms;      // level at no local rotation
  Ref<Object> warning;                 // the bell and traffic's stop lines
  std::array<Ref<Object>, 2> flashes;  // lit by turns

  void OnFrame() override;

 private:
  float raised_ = 0;  // 0..1
};

}  // namespace boleia
