/*
 * Measures the room a vehicle has for a load and builds the bodies that fill it. LoadSpaceOf turns
 * a model's mounts into a LoadSpace. The functions in `cargo` then append to a CargoModel: solids
 * go into its mesh and lettering goes into its inscriptions. They draw their walls through
 * AroundBody, which runs one piece of drawing for both sides and the back, so that piece sees just
 * a flat wall and its half length. Sizes are mostly shares of the space, which lets one body suit
 * small and large vehicles.
 */
#include "art/freight/cargo.h"
#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/vehicles/vehicle_colors.h"

namespace boleia {
namespace {

constexpr Color kCold = Color::Hex(0x1C7FC8);
constexpr float kBandFoot = 0.14f, kBandTop = 0.34f;  // shares of a box's height

// Draws each side and the back, from x = -half to half, with -z looking outwards from z = 0.
void AroundBody(MeshBuilder& m, Vec3 corner, const std::function<void(float half)>& draw) {
  // The named scopes hold each wall's transform until their block ends, so they must outlive the
  // call to draw. They also put the paint back, so colours set for one wall don't reach the next
  // or the caller. The front gets no wall here.
  m.Mirrored([&] {
    const auto side = m.At({corner.x, 0, 0}, {0, -90, 0});
    draw(corner.z);
  });
  const auto back = m.At({0, 0, -corner.z});
  draw(corner.x);
}

// Posts stand at both ends and at equal steps between, as near to `apart` as whole bays allow:
// half = 3 and apart = 1.1 give round(5.45) = 5 bays and 6 posts. An infinite `apart` rounds to 0
// bays, is raised to 1, and leaves just the end posts.
void AddPosts(MeshBuilder& m, float half, float height, float apart) {
  const int bays = std::max(1, static_cast<int>(std::round(2 * half / apart)));
  for (int i = 0; i <= bays; ++i) {
    const float x = Lerp(0.035f - half, half - 0.035f, static_cast<float>(i) / bays);
    m.Span({x - 0.03f, 0, -0.02f}, {x + 0.03f, height, 0.03f});
  }
}

void AddBoards(MeshBuilder& m, float half, float top, int count, float solidShare, Color color) {
  for (int i = 1; i <= count; ++i) {
    m.Paint(color * Lerp(0.88f, 1.06f, CellNoise(i, count)));
    m.Span({-half, top * (i - solidShare) / count, 0}, {half, top * i / count, 0.03f});
  }
}

void WriteOnSides(CargoModel& model, Vec3 corner, const std::string& text, float y, float height,
                  Color color) {
  for (const float side : {-1.0f, 1.0f}) {
    // The text floats 0.025 out from the wall, just beyond the posts, which reach 0.02. Its width
    // of 1.6 half lengths is 80% of the side.
    const Pose pose{{side * (corner.x + 0.025f), y, 0}, Euler(0, 90 * side, 0)};
    model.inscriptions.push_back({text, pose, {corner.z * 1.6f, height}, color});
  }
}

void AddDoors(MeshBuilder& m, Vec3 corner) {
  const auto back = m.At({0, 0, -corner.z});
  const float top = corner.y - 0.07f, handle = corner.y * 0.42f;
  m.Paint(palette::kIron).Span({-0.012f, 0.05f, -0.016f}, {0.012f, top, 0});
  m.Mirrored([&] {
    for (const float x : {corner.x * 0.2f, corner.x * 0.62f}) {
      m.Paint(palette::kSteel).Span({x - 0.016f, 0, -0.045f}, {x + 0.016f, top, 0});
      m.Paint(palette::kIron).Span({x, handle, -0.05f}, {x + corner.x * 0.18f, handle + 0.035f, 0});
    }
    // These blocks sit at the outer edge of each door and take the iron colour left by the last
    // handle.
    for (const float share : {0.08f, 0.5f, 0.88f}) {
      m.Span({corner.x * 0.86f, top * share, -0.03f}, {corner.x, top * share + 0.05f, 0});
    }
  });
}

// A load that was poured in: highest along the middle, and level with the walls at its edges.
void AddHeap(MeshBuilder& m, Vec3 corner, float rise) {
  constexpr int kAcross = 6, kAlong = 14;
  std::vector<Path> rows(kAlong + 1);
  for (int j = 0; j <= kAlong; ++j) {
    for (int i = 0; i <= kAcross; ++i) {
      const float u = 2.0f * i / kAcross - 1, v = 2.0f * j / kAlong - 1;
      // The mound is 0 wherever u or v is -1 or 1, which keeps the rim at corner.y. The fourth
      // power holds the ridge nearly level lengthwise and drops it close to the ends: at v = 0.5
      // it still has 94% of its height.
      const float mound =
          (1 - u * u) * (1 - std::pow(v, 4.0f)) * Lerp(0.7f, 1.1f, Noise(Vec2(u, v * 3)));
      rows[j].push_back(corner * Vec3(u, 1, v) + kUp * (rise * mound));
    }
  }
  // The mark must be taken before the surface is added, so that the shading leaves the walls
  // already in the mesh alone.
  const MeshBuilder::Mark heap = m.Here();
  m.Paint(0xE9BC55).Surface(rows);
  m.Shade([](const Vertex& v) { return Lerp(0.82f, 1.05f, Noise(v.position * 5.0f)); }, heap);
}

// The trim and fine parts are appended to the body, whose mesh is then moved out of the draft.
MeshData CowMesh(Color hide) {
  scenery::Draft draft;
  scenery::Cow(draft, hide, false);
  return draft.body.Add(draft.trim.mesh).Add(draft.fine.mesh).Take();
}

}  // namespace

LoadSpace LoadSpaceOf(const VehicleDesign& design, const VehicleModel& model) {
  constexpr float kRackHeight = 0.7f, kLongestRack = 5.5f;
  Bounds room = model.mounts.cargo;
  // What is inside a van or a coach cannot be seen, so it goes on the roof.
  if (design.body == Bodywork::Closed) {
    const Bounds& roof = model.mounts.roof;
    const float length = std::min(roof.Extent().z * 0.8f, kLongestRack);
    room = {{roof.min.x, roof.max.y, roof.min.z + 0.1f},
            {roof.max.x, roof.max.y + kRackHeight, roof.min.z + 0.1f + length}};
  }
  // The position is the middle of the room's floor, so a load is built upwards from y = 0.
  return {Raised(Flat(room.Centre()), room.min.y), room.Extent(), design.HasFrame() ? 0.085f : 0,
          design.colors[0]};
}

namespace cargo {

void Box(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  const Vec3 corner = space.Corner();
  const float height = corner.y, edge = 0.025f + height * 0.02f;
  m.Paint(0xF4F2EA).Span(corner * Vec3(-1, 0, -1), corner, 0.02f);
  // This darkens everything in the mesh so far, so it has to run before the stripes, rails and
  // posts, which keep their full colours.
  m.DarkenBelow(0, height, 0.86f);
  AroundBody(m, corner, [&](float half) {
    m.Paint(space.accent).Span({-half, height * kBandFoot, -0.006f}, {half, height * kBandTop, 0});
    m.Paint(palette::kAmber).Span({-half, height * 0.36f, -0.006f}, {half, height * 0.39f, 0});
    m.Paint(palette::kAluminium).Span({-half, -0.02f, -0.02f}, {half, edge, 0});
    m.Span({-half, height - edge, -0.02f}, {half, height + 0.01f, 0.04f});
    // With an infinite spacing this adds corner posts alone, in the aluminium of the rails.
    AddPosts(m, half, height, kInfinity);
  });
  m.Paint(0xD5D6D2);
  // Ribs start 0.5 from the back and repeat each 0.7: for corner.z = 1.5 they lie at -1, -0.3, 0.4
  // and 1.1.
  for (float z = 0.5f - corner.z; z < corner.z; z += 0.7f) {
    m.Box({0, height, z}, {corner.x * 2 - 0.06f, 0.015f, 0.05f});
  }
  AddDoors(m, corner);
  WriteOnSides(model, corner, "BOLEIA CARGAS", height * 0.66f, height * 0.36f, palette::kIron);
}

void Chiller(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  const Vec3 corner = space.Corner();
  const Vec3 unit(corner.x * 1.3f, 0.12f + corner.y * 0.1f, 0.35f + corner.y * 0.25f);
  // The unit stands on the roof with its face 0.05 behind the front edge. The two boxes that
  // follow share its centre and show just where they are larger than it: the cold band at the
  // sides, the iron one at front and back.
  const Vec3 centre(0, corner.y + unit.y / 2, corner.z - unit.z / 2 - 0.05f);
  m.Paint(0xE3E8EC).Box(centre, unit, 0.05f);
  m.Paint(kCold).Box(centre, unit * Vec3(1.01f, 0.35f, 0.7f));
  m.Paint(palette::kIron).Box(centre, unit * Vec3(0.75f, 0.45f, 1.02f));
  m.Mirrored([&] {
    const Vec3 fan = centre + kRight * (unit.x / 4);
    m.Cylinder(fan, fan + kUp * (unit.y / 2 + 0.015f), unit.z * 0.3f, 10);
  });
  // On the same space as Box, this band hides both of its stripes: it runs from 0.13 to 0.395 of
  // the height and stands 0.013 out, against 0.14 to 0.39 and 0.006. Change the two together.
  // Posts still show, as they reach 0.02.
  AroundBody(m.Paint(kCold), corner, [&](float half) {
    m.Span({-half, corner.y * (kBandFoot - 0.01f), -0.013f}, {half, corner.y * 0.395f, 0});
  });
  WriteOnSides(model, corner, "REFRIGERADO", corner.y * 0.26f, corner.y * 0.2f, kWhite);
}

void Stakes(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  const float top = space.size.y * 0.5f;
  AroundBody(m, space.size / 2.0f, [&](float half) {
    AddBoards(m, half, top, 3, 0.22f, palette::kWood * 1.1f);
    AddPosts(m.Paint(space.accent * 0.72f), half, top + 0.04f, 1);
  });
}

void Bulk(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  const Vec3 corner = space.Corner() * Vec3(1, 0.68f, 1);
  const Color steel = Color::Hex(0xAEB4BA);
  // A darker block fills the body 0.01 inside the walls, so the narrow gaps between the boards
  // look like grooves. Its top stays 0.01 below the rim of the heap.
  m.Paint(steel * 0.8f)
      .Span(Vec3(-1, 0, -1) * (corner - 0.01f), corner - Vec3(0.01f, 0.05f, 0.01f));
  AroundBody(m, corner, [&](float half) {
    AddBoards(m, half, corner.y, 4, 0.9f, steel);
    AddPosts(m.Paint(space.accent), half, corner.y, 0.9f);
    m.Span({-half, corner.y - 0.04f, -0.03f}, {half, corner.y + 0.03f, 0.05f});
  });
  AddHeap(m, corner - Vec3(0.02f, 0.04f, 0.02f), space.size.y * 0.3f);
}

void Cattle(CargoModel& model, const LoadSpace& space) {
  constexpr Vec3 kStall(1.05f, 1.9f, 2.9f);  // the room for one cow of life size
  constexpr uint32_t kHides[] = {0xEFE9DC, 0x8A5634, 0xE2DACA, 0x3A332F};
  MeshBuilder& m = model.mesh;
  const float top = space.size.y * 0.9f;
  AroundBody(m, space.size / 2.0f, [&](float half) {
    AddBoards(m, half, top, 6, 0.35f, palette::kWood);
    AddPosts(m.Paint(space.accent * 0.8f), half, top + 0.04f, 1.1f);
  });
  // Cows stand two abreast, and the scale shrinks them to the tightest side of a stall but never
  // enlarges them. A space of 2.4 by 2 by 8 gives round(2.76) = 3 rows, stalls 2.67 long and a
  // scale of 0.92.
  const int rows = std::max(1, static_cast<int>(std::round(space.size.z / kStall.z)));
  const Vec3 stall = space.size / Vec3(2, 1, rows);
  const float scale = std::min({1.0f, stall.x / kStall.x, stall.y / kStall.y, stall.z / kStall.z});
  for (int i = 0; i < 2 * rows; ++i) {
    const int row = i / 2;
    const Vec3 middle(stall.x * (i % 2 - 0.5f), 0.28f * scale,
                      stall.z * (row + 0.5f) - space.size.z / 2);
    // Cows 0, 3, 6 and so on face backwards. The shift in the next scope is nested in this one, so
    // it turns and shrinks with the cow.
    const auto standing = m.At(middle, {0, i % 3 ? 0 : 180, 0}, Vec3(scale * 0.95f));
    const auto centred = m.At(kForward * -0.4f);
    m.Add(CowMesh(Color::Hex(kHides[i % std::size(kHides)])));
  }
}

}  // namespace cargo
}  // namespace boleia
