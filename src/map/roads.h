// The road network: stretches of road between level junctions.
#pragma once

#include <string>
#include <vector>

#include "map/course.h"

namespace boleia {

enum class RoadKind { Highway, Country, Street, Dirt, Driveway };

// A cross-section, in metres. It is level from side to side.
struct RoadProfile {
  int lanes = 1;  // each way
  float laneWidth = 0;
  float median = 0;
  float shoulder = 0;
  float pavement = 0;    // beyond the kerb, on each side
  float speedLimit = 0;  // km/h

  // To the edge of the asphalt.
  float HalfWidth() const { return median / 2 + lanes * laneWidth + shoulder; }
  // Lane 0 is next to the centre line.
  float LaneOffset(int lane) const { return median / 2 + (lane + 0.5f) * laneWidth; }
};

inline constexpr float kKerbHeight = 0.12f;
// A strip beside the asphalt or pavement slopes down to the land.
inline constexpr float kVergeWidth = 2.5f;
// A road widens within this distance of a toll plaza.
inline constexpr float kTollReach = 70;

struct Span {
  float from = 0;
  float to = 0;

  bool Contains(float along) const { return along >= from && along <= to; }
};

struct Road {
  std::string name;  // shared by the stretches of one road
  RoadKind kind = RoadKind::Country;
  RoadProfile profile;
  bool paved = true;
  Course centre;  // on the surface, from the edge of one junction to the edge of the next
  int from = -1;  // in Map::junctions
  int to = -1;    // -1 for a driveway, which ends at its site's entrance
  int town = -1;
  int site = -1;
  std::vector<Span> bridges;
  std::vector<float> tolls;  // how far along each plaza is

  // How far the outer lanes and the edges move out at a toll plaza, making room for booths.
  float SpreadAt(float along) const;
  float HalfWidthAt(float along) const { return profile.HalfWidth() + SpreadAt(along); }
  bool BridgeAt(float along) const;
};

struct Junction {
  // Where a road meets it.
  struct Arm {
    int road = -1;
    bool leaves = true;    // the road starts here
    bool priority = true;  // or else its traffic stops and gives way
    Vec3 mouth{0};         // the end of the road's centre line
    Vec2 outward{0};
    // The edge of the asphalt, from this arm's right side, looking out, to the next arm's left.
    std::vector<Vec3> corner;
  };

  Vec3 position{0};
  std::vector<Arm> arms;  // clockwise
  bool paved = true;
  int town = -1;

  const Arm& NextArm(size_t arm) const { return arms[(arm + 1) % arms.size()]; }
};

}  // namespace boleia
