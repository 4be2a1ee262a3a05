/*
 * Answers height and texture-weight queries straight from the sample grid, and gives Bullet a
 * heightfield over the same samples. World-space calls subtract the object's position and pass on
 * to TerrainData, which works in metres from the first sample. The triangle split in
 * TerrainData::HeightAt and the one Bullet is told to use must agree, or queried heights would
 * part from the surface that bodies rest on.
 */
#include "engine/physics/terrain.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/internal/world.h"

namespace boleia {

float TerrainData::HeightAt(Vec2 point) const {
  const Vec2 cells(samples - 1);
  const Vec2 at = glm::clamp(point / size * cells, Vec2(0), cells);
  // Stops at samples - 2 so that the + 1 neighbours exist. With 5 samples, a point on the far edge
  // has at 4, cell 3 and in 1, which yields the last sample itself.
  const Size cell = glm::clamp(Size(at), Size(0), samples - 2);
  const Vec2 in = at - Vec2(cell);
  const float alongX = Height(cell.x + 1, cell.y), alongZ = Height(cell.x, cell.y + 1);
  // Picks the triangle on the first sample's side of the diagonal. With near 0, alongX 4, alongZ 8
  // and in (0.25, 0.25) the height is 0 + 1 + 2 = 3.
  if (in.x + in.y <= 1) {
    const float near = Height(cell.x, cell.y);
    return near + (alongX - near) * in.x + (alongZ - near) * in.y;
  }
  const float far = Height(cell.x + 1, cell.y + 1);
  return far + (alongZ - far) * (1 - in.x) + (alongX - far) * (1 - in.y);
}

std::span<const uint8_t> TerrainData::Weights(int x, int z) const {
  if (x < 0 || z < 0 || x >= alphaSize.x || z >= alphaSize.y) return {};
  return std::span(weights).subspan((z * alphaSize.x + x) * layers, layers);
}

float Terrain::HeightAt(Vec3 point) const {
  const Vec3 corner = object().Position();
  return corner.y + data_->HeightAt(Flat(point - corner));
}

std::span<const uint8_t> Terrain::WeightsAt(Vec3 point) const {
  const Vec2 map(data_->alphaSize);
  // Clamping to -1 and to map keeps far points within integer range yet still off the map, so
  // Weights gives an empty span for them.
  const Size texel(
      glm::clamp(Flat(point - object().Position()) / data_->size * map, Vec2(-1), map));
  return data_->Weights(texel.x, texel.y);
}

void Terrain::OnEnable() {
  Collider::OnEnable();
  PhysicsWorld::Of(*this).terrains.push_back(this);
}

void Terrain::OnDisable() {
  Collider::OnDisable();
  std::erase(PhysicsWorld::Of(*this).terrains, this);
}

Geometry Terrain::Build(Vec3) const {
  const Size samples = data_->samples;
  // Fewer than two samples along a side make no cell, and the spacing below would divide by zero.
  if (samples.x < 2 || samples.y < 2) return {};
  const auto [lowest, highest] = std::ranges::minmax(*data_->heights);
  auto field = std::make_unique<btHeightfieldTerrainShape>(
      samples.x, samples.y, data_->heights->data(), lowest, highest, /*upAxis=*/1,
      /*flipQuadEdges=*/false);
  // Bullet puts samples one unit apart: 100 m over 101 samples needs a scale of 1, over 51 samples
  // 2. Heights are in metres already.
  field->setLocalScaling(ToBullet(Raised(data_->size / Vec2(samples - 1), 1)));
  // Bullet centres it on its bounds.
  return {data_, std::move(field), {Raised(data_->size / 2.0f, (lowest + highest) / 2)}};
}

}  // namespace boleia
