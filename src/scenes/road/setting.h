// What the builders of this folder share.
#pragma once

#include "art/scenery/lettering.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "map/map.h"
#include "scenes/scenery/batcher.h"
#include "scenes/vehicles/vehicle.h"
#include "scenes/zones/zones.h"

namespace boleia::road {

inline constexpr float kPropReach = 260;  // m from which a prop is drawn

struct Setting {
  Scene& scene;
  const Map& map;
  const Vehicle& truck;
  Data tuning;
  Lettering& lettering;
  Object& canvas;
  Object& night;  // active only after dark
  scenery::Batcher batcher;
  std::shared_ptr<Material> matt = MakeMaterial();

  // Among the things that never move.
  void Stand(scenery::Model model, const Pose& pose);
  Object& Add(std::string name, const Pose& pose) const;
  // Draws a mesh at the object.
  Object& Show(Object& object, MeshData mesh, float reach = kPropReach) const;
  // A hidden line at the top of the screen. Each row has its own place.
  Object& Notice(std::string name, std::string text, const Badge& badge, int row = 0) const;
  // A lamp that comes on at night as the player nears.
  void AddLamp(const Pose& pose, float height, float range) const;
};

inline Pose Offset(Vec3 position, float yaw = 0) { return {position, AngleAxis(yaw, kUp)}; }
// Boxes that stand on `foot`.
BoxCollider& AddSolid(Object& object, Vec3 size, Vec3 foot = {});
Object& AddTrigger(Object& object, Vec3 size, Vec3 foot = {});
// At full volume within `radius`; 0 is heard everywhere.
AudioSource& AddSound(Object& object, Clip clip, float radius);
AudioSource& AddLoop(Object& object, Clip clip, float radius);
// Moves the object towards a point for as long as the result is enabled.
Component& SendTowards(Object& object, Object& point, float speed);

void AddTolls(Setting& s);
void AddSpeedCameras(Setting& s);
void AddFuelStations(Setting& s);
void AddRailway(Setting& s);
void AddFerry(Setting& s);
void AddGates(Setting& s);
void AddCrowds(Setting& s);
void AddBusStops(Setting& s, const std::string& kind);
void AddProps(Setting& s);

}  // namespace boleia::road
