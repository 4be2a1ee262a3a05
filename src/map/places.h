// The places of the map: towns, the sites that trucks visit, and where a drive can begin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/course.h"

namespace boleia {

enum class TownStyle { Industrial, Colonial, Modern, Beach, Village, Sertao, Riverside, Farmstead };

// A level grid of streets.
struct Town {
  std::string id;
  std::string name;
  TownStyle style = TownStyle::Village;
  Plot area;                 // out to the centre lines of the outer streets
  Plot square;               // a block without sites, inside its pavements
  std::vector<Plot> blocks;  // the others, inside their pavements; a site may take part of one
  std::vector<int> streets;  // in Map::roads
};

enum class SiteKind {
  Farm,
  GrainFarm,
  Ranch,
  Sawmill,
  Depot,
  Factory,
  CementWorks,
  Refinery,
  Port,
  Market,
  Supermarket,
  Restaurant,
  FastFood,
  Inn,
  Hospital,
  Police,
  CouncilYard,
  BuildingSite,
  TyreShop,
  RepairShop,
  FuelStation,
  Workshop,
  TruckWash,
  TrailerYard,
  Garage,
  FerryDock,
};

// A level plot beside a road. Its three rectangles face the road: the yard is at the front, with
// the entrance in the middle of its front edge, and the lot is behind it. A port or a ferry dock
// is paved all over, and its back edge is a quay.
struct Site {
  // To be left open in a fence: wide enough for a rigid truck that turns out of the way round the
  // yard, which meets the gate level with its middle.
  static constexpr float kGateWidth = 24;
  static constexpr float kLoopRadius = 14;

  std::string id;
  std::string caption;
  SiteKind kind = SiteKind::Depot;
  // What the freight boards and menus call it, where that is not its id.
  std::vector<std::string> aliases;
  int town = -1;      // the one it is in or next to
  bool paved = true;  // or else beaten earth
  Plot plot;
  Plot yard;          // kept clear: rigs turn here, anticlockwise
  Plot lot;           // for the buildings
  Pose entrance;      // facing the road
  Pose stop;          // on the way round the yard: where a zone or a pump belongs
  Pose spawn;         // SpawnFacing the site's own heading
  int driveway = -1;  // in Map::roads

  bool OnQuay() const { return kind == SiteKind::Port || kind == SiteKind::FerryDock; }
  // Where the way round the yard has this heading. There are 20 m of clear yard behind it.
  Pose SpawnFacing(float heading) const;
  // Straight in from the gate, just short of the buildings: where a driver who has come for a
  // freight, or with one, stops of their own accord. Facing in.
  Pose Dock() const;
  // Where a rig that reaches so far ahead of its pose and behind it can drive straight out of the
  // gate with this heading; where the heading turns too far from the gate for that, SpawnFacing.
  Pose BayFacing(float heading, float ahead, float behind) const;
};

struct Start {
  std::string id;
  std::string name;
  Pose pose;  // on the road's surface, in the right-hand lane
};

// The pose is on a road's centre line and faces the way of the traffic that the spot is meant for.
// The road is level at toll plazas and at the level crossing.
struct RoadSpot {
  Pose pose;
  int road = -1;
  float along = 0;
};

}  // namespace boleia
