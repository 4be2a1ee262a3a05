// Ground as a grid of heights, with the weights of the texture layers that cover it. This is the
// collider and the data only: something else draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace boleia {

struct TerrainData {
  Vec2 size;  // metres along x and z

  // Samples reach from edge to edge. Each cell is two triangles, split along the diagonal from
  // (x + 1, z) to (x, z + 1).
  Size samples;
  // Metres, at [z * samples.x + x]. Shared, so that a map's own grid needs no copy.
  std::shared_ptr<const std::vector<float>> heights;

  // The alpha map: texels that tile the same area.
  Size alphaSize;
  int layers = 0;
  std::vector<uint8_t> weights;  // 0..255, at [(z * alphaSize.x + x) * layers + layer]

  float Height(int x, int z) const { return (*heights)[z * samples.x + x]; }
  // On the triangles, in metres from the first sample; beyond the edge, as at the edge.
  float HeightAt(Vec2 point) const;
  // One for each layer; none outside the map.
  std::span<const uint8_t> Weights(int x, int z) const;
};

// Its object stands at the first sample, the corner of least x and z, neither turned nor scaled.
class Terrain final : public Collider {
 public:
  explicit Terrain(std::shared_ptr<const TerrainData> data) : data_(std::move(data)) {}

  const TerrainData& data() const { return *data_; }
  // The world height of the ground under or over a point.
  float HeightAt(Vec3 point) const;
  // Those of the texel that a point of the world falls in, rounding towards zero.
  std::span<const uint8_t> WeightsAt(Vec3 point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Geometry Build(Vec3 scale) const override;
  std::shared_ptr<const TerrainData> data_;
};

}  // namespace boleia
