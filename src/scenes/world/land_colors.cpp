// Paints the land from what covers it.
#include "art/kit/noise.h"
#include "map/fields.h"
#include "scenes/world/colors.h"
#include "scenes/world/pieces.h"

namespace boleia::world {
namespace {

constexpr Color kSand = Color::Hex(0xE6D3A0), kHedge = Color::Hex(0x55803C);
constexpr Color kOchre = Color::Hex(0xB98555);
// Level ground takes the full sun, which would bleach the palette's colours.
constexpr float kShade = 0.9f;

Color Grass(Vec2 point, float dryness) {
  // Noise about its middle value shifts the dryness either way: 0.2 with a patch of 0.7 becomes
  // 0.5.
  const float patches = FractalNoise(point / 70.0f, 3, 3);
  return Lerp(palette::kPasture, palette::kDryGrass, dryness + 1.5f * (patches - 0.5f));
}

// Each field has a shade of its own, the stripes of its rows, and a rough margin.
Color Crop(Color color, const Field& field, Vec2 point) {
  // Measured across the rows, so each stripe runs along them and repeats every 15 m.
  const float stripe = std::sin(Dot(point, RightOf(field.rows)) * (2 * kPi / 15));
  color = color * (0.88f + 0.2f * field.lot + 0.05f * stripe + 0.08f * Noise(point / 40.0f));
  // Pure hedge up to 1 m from the field's edge, pure crop from 6 m.
  return Lerp(kHedge, color, SmoothStep(1, 6, field.edge));
}

Color Meadow(Vec2 point, const Field& field, float dryness) {
  // The lot moves a whole field towards green or dry: a lot of 1 adds 0.225, and 0.5 adds nothing.
  const Color color = Grass(point, dryness + 0.45f * (field.lot - 0.5f));
  return color * Lerp(0.88f, 1, SmoothStep(0, 5, field.edge));
}

Color TownGround(const Map& map, Vec2 point) {
  // Decided by any town of that style within reach of the point, not by the cover.
  const bool dry = std::ranges::any_of(map.towns, [&](const Town& town) {
    return town.style == TownStyle::Sertao && town.area.DistanceTo(point) < Land::kFar;
  });
  // Dry towns are worn over much more of their ground: noise of 0.6 gives about 0.63 there and
  // nothing elsewhere.
  const float trodden = SmoothStep(dry ? 0.1f : 0.6f, 0.95f, Noise(point / 9.0f, 6));
  return dry ? Lerp(Grass(point, 1), kOchre, trodden)
             : Lerp(Grass(point, 0.3f), kGravel, 0.6f * trodden);
}

Color ColorOf(const Map& map, Cover cover, Vec2 point, float height) {
  // Found once for every cover, though only the meadows and the crops use it.
  const Field field = FieldAt(point);
  switch (cover) {
    case Cover::Pasture:
      return Meadow(point, field, 0.2f);
    case Cover::DryGrass:
      return Lerp(Meadow(point, field, 1), Color::Hex(0xC49A62),
                  SmoothStep(0.25f, 0.7f, FractalNoise(point / 35.0f, 2, 4)));
    case Cover::Forest:
      return Lerp(palette::kForest, kHedge, 0.9f * Noise(point / 11.0f, 5) * Noise(point / 90.0f));
    case Cover::Cane:
      return Crop(Color::Hex(0x86A648), field, point);
    case Cover::Soy:
      return Crop(
          Lerp(Color::Hex(0x5F8F44), Color::Hex(0xC2A850), SmoothStep(0.55f, 0.7f, field.lot)),
          field, point);
    case Cover::Coffee:
      return Crop(Color::Hex(0x5F6A34), field, point);
    case Cover::Ploughed:
      return Crop(Color::Hex(0x8F5A3E), field, point);
    // Height is scaled far more tightly than distance, so the bands lie nearly level and change
    // within a metre or two of climb.
    case Cover::Earth:
      // Cuttings show the soil's layers.
      return Lerp(palette::kRedEarth * 0.8f, kOchre,
                  SmoothStep(0.3f, 1, Noise(Vec3(point / 60.0f, height / 1.4f)))) *
             (0.85f + 0.25f * Noise(point / 5.0f));
    case Cover::Town:
      return TownGround(map, point);
    case Cover::Sand:
    case Cover::Water:
      break;
  }
  // Sand and water beds share this: darkest at height 0 and below, full sand from 0.9 up.
  return kSand * Lerp(0.78f, 1, SmoothStep(0, 0.9f, height));
}

Size TexelAt(const Picture& land, Vec2 point) {
  // Points off the land take the nearest border texel. The width limits both axes, so the picture
  // must be square.
  return glm::clamp(Size((point + Grid<float>::kHalfExtent) / Land::kStep), 0, land.width - 1);
}

// What shows of roads and yards from too far for their meshes. It must not spread past the verges.
void PaintWorks(Picture& land, const Map& map) {
  const auto dab = [&](Vec3 point, Color color) {
    const Size texel = TexelAt(land, Flat(point));
    land.At(texel.x, texel.y) = color;
  };
  for (const Lane& lane : map.lanes.lanes) {
    // Lanes inside a site are left to the plots below.
    if (lane.site >= 0) continue;
    const bool paved =
        lane.road >= 0 ? map.roads[lane.road].paved : map.junctions[lane.junction].paved;
    for (Vec3 point : lane.path.Points()) {
      const Vec2 centre =
          (Vec2(TexelAt(land, Flat(point))) + 0.5f) * Land::kStep - Grid<float>::kHalfExtent;
      // The test is on the texel's centre, since the whole texel takes the colour. It must lie at
      // least 2 m inside the road: 3 m in is painted, 1 m in is not. A lane more than 1 m above
      // the ground, as on a bridge, leaves the land below as it is.
      if (map.DistanceToRoad(centre) > -2 || point.y - map.Height(centre) > 1) continue;
      dab(point, paved ? kRoadway : kRut);
    }
  }
  for (const Site& site : map.sites) {
    // One texel short on each side, so that the colour stays within the plot. A plot under two
    // texels wide gives a negative half, and the loops paint nothing.
    const Vec2 half = site.plot.size / 2.0f - Land::kStep;
    for (float z = -half.y; z <= half.y; z += 2) {
      for (float x = -half.x; x <= half.x; x += 2)
        dab(site.plot.pose * Vec3(x, 0, z), GroundOf(site));
    }
  }
}

}  // namespace

Picture PaintLand(const Map& map) {
  // Covers are sampled at the corners of the grid, so the picture has one texel fewer each way
  // than there are corners.
  Grid<Rgba> corners(Land::kStep, {});
  corners.Fill([&](Vec2 point, int x, int z) {
    return ColorOf(map, map.land.cover.At(x, z), point, map.land.height.At(x, z)) * kShade;
  });
  // The mean of a cell's corners softens the steps between covers.
  Picture land(corners.side - 1, corners.side - 1);
  // Each call writes only its own row and reads corners that are already finished, so the rows can
  // run at once.
  ParallelFor(land.height, [&](int z) {
    const auto row = [&](int x, int y) {
      return Lerp(corners.At(x, y).ToColor(), corners.At(x + 1, y).ToColor(), 0.5f);
    };
    for (int x = 0; x < land.width; ++x) land.At(x, z) = Lerp(row(x, z), row(x, z + 1), 0.5f);
  });
  // After the blending, so that the roads and yards are neither softened nor painted over.
  PaintWorks(land, map);
  return land;
}

// The nearest texel without blending; AddDistantHills uses it to start the hills in the colour of
// the land's edge.
Color LandColorAt(const Picture& land, Vec2 point) {
  const Size texel = TexelAt(land, point);
  return land.At(texel.x, texel.y).ToColor();
}

}  // namespace boleia::world
