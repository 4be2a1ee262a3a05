/*
 * Builds a mirrored pair of flaps, each a rubber sheet over an amber hem, sized and placed from
 * the model's first or last axle.
 */
#include "art/freight/mud_flaps.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"

namespace boleia {
namespace {

MeshData FlapsBehind(const Axle& axle, float widthInTyres, float foot) {
  // For a radius of 0.5 the flap hangs 0.57 behind the axle, clear of the tyre.
  const float x = axle.track / 2, z = axle.z - axle.radius * 1.2f + 0.03f;
  const float half = axle.width * widthInTyres / 2, hem = foot + axle.radius * 0.12f;
  MeshBuilder m;
  m.Mirrored([&] {
    m.Paint(palette::kRubber).Span({x - half, hem, z}, {x + half, axle.radius * 1.1f, z + 0.015f});
    m.Paint(palette::kAmber).Span({x - half, foot, z}, {x + half, hem, z + 0.015f});
  });
  return m.Take();
}

}  // namespace

MeshData FrontMudFlaps(const VehicleModel& model) {
  return FlapsBehind(model.axles.front(), 1.05f, 0.16f);
}

MeshData RearMudFlaps(const VehicleModel& model) {
  return FlapsBehind(model.axles.back(), 1.2f, 0.1f);
}

}  // namespace boleia
