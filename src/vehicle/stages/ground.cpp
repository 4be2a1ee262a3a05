/*
 * Reduces a wheel's contact to a tag, a physics material and a terrain layer, and tests ground
 * entries against them. The constructor gathers what the vehicle's detection mode asks for, and
 * one match is enough for Is to accept an entry. The tag and material are plain pointers into the
 * collider that was hit, so a Ground must not outlive it.
 */
#include "vehicle/stages/ground.h"

#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// A data file can only name the one that it means.
bool SameMaterial(const PhysicMaterial* a, const PhysicMaterial* b) {
  return a && b && (a == b || (!a->name.empty() && a->name == b->name));
}

}  // namespace

int GetDominantTerrainTextureInWorldPosition(const Terrain& terrain, Vec3 worldPosition) {
  const auto weights = terrain.WeightsAt(worldPosition);
  if (weights.empty()) return kNoTerrainTexture;
  return static_cast<int>(std::ranges::max_element(weights) - weights.begin());
}

Ground::Ground(const ZorvVehicleController& vehicle, const WheelHit& hit) {
  const Collider* collider = hit.collider.Get();
  if (!collider) return;

  using Mode = ZorvVehicleController::GroundDetectionMode;
  const auto detects = [&](Mode mode) {
    return vehicle._groundDetection == mode || vehicle._groundDetection == Mode::All;
  };
  if (detects(Mode::Tag) && !collider->object().tag.empty()) tag_ = &collider->object().tag;
  if (detects(Mode::PhysicMaterial)) material_ = collider->material.get();

  const Terrain* terrain = vehicle.activeTerrain_optional.Get();
  // The texture counts only if the wheel touches the active terrain itself, so an object standing
  // on that terrain does not take its layer.
  if (detects(Mode::TerrainTextureIndices) && terrain &&
      &terrain->object() == &collider->object()) {
    texture_ = GetDominantTerrainTextureInWorldPosition(*terrain, hit.point);
  }
}

bool Ground::Is(const GroundEntry& entry) const {
  // An empty groundTag cannot match, because the constructor never keeps an empty tag.
  return (tag_ && *tag_ == entry.groundTag) ||
         SameMaterial(material_, entry.physicMaterial.get()) ||
         (texture_ != kNoTerrainTexture &&
          std::ranges::count(entry.terrainTextureIndices, texture_) > 0);
}

}  // namespace boleia
