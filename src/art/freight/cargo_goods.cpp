/*
 * Builds loose goods on the floor of a LoadSpace, with y = 0 as the floor and the origin at its
 * middle. Produce, Tyres and Bricks hand FillFloor a cell size and draw one stack in each cell it
 * lays out, while Logs places its own rows along the full length. Counts come from HowMany, and
 * the goods are then sized to fit the count, so the room is filled without a remainder. Each
 * function draws its variations in sequence from one Random, so an added draw changes all that
 * follow it.
 */
#include "art/freight/cargo.h"
#include "art/kit/palette.h"
#include "engine/core/random.h"

namespace boleia::cargo {
namespace {

constexpr float kGap = 0.06f;  // between the goods and the stakes

// Rounds to the nearest count and never gives less than 1, so an item may end up larger or smaller
// than `each`: a room of 2 with 0.9 each gives 2 items of 1.
int HowMany(float room, float each) {
  return std::max(1, static_cast<int>(std::round(room / each)));
}

// Divides the floor into cells of about `wanted`, and draws in each with the origin at its middle.
void FillFloor(MeshBuilder& m, const LoadSpace& space, Vec2 wanted,
               const std::function<void(Vec2 cell, int row)>& draw) {
  // For a space 2.4 wide and 6 long the floor is 2.28 by 5.88. A wanted cell of 1.1 by 1.2 then
  // gives 2 columns and 5 rows of 1.14 by 1.176. Row 0 is at the back, and the first column's
  // middle is at x = -0.57.
  const Vec2 floor = Flat(space.size) - 2 * kGap;
  const int columns = HowMany(floor.x, wanted.x), rows = HowMany(floor.y, wanted.y);
  const Vec2 cell = floor / Vec2(columns, rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto placed = m.At(Raised(cell * (Vec2(column, row) + 0.5f) - floor / 2.0f, 0));
      draw(cell, row);
    }
  }
}

// Courses of one thing on another, each with a dark line under it.
void Pile(MeshBuilder& m, Vec2 cell, float height, int courses, Color color, Random& random) {
  const float course = height / courses;
  // The dark core is narrower than the courses and shows through the gaps between them. It is
  // lowered by 0.01 so that its top doesn't coincide with that of the last course.
  m.Paint(color * 0.35f).Box(kUp * (height / 2 - 0.01f), Raised(cell * 0.86f, height));
  for (int i = 0; i < courses; ++i) {
    m.Paint(color * random.Range(0.88f, 1.08f));
    // A box of 0.84 courses centred at 0.58 runs from 0.16 to 1, which leaves the gap below it and
    // ends the pile exactly at `height`.
    m.Box(kUp * (course * (i + 0.58f)), Raised(cell * random.Range(0.9f, 0.95f), course * 0.84f));
  }
}

void AddStrap(MeshBuilder& m, const Outline& over, float z) {
  m.Paint(palette::kAmber).Sweep(AtZ(over, z), Rectangle(Vec2(-0.022f), Vec2(0.022f)));
}

}  // namespace

void Produce(CargoModel& model, const LoadSpace& space) {
  constexpr uint32_t kCrops[] = {0x6DB33F, 0xD8382B, 0xF28C1E, 0x3E8E3A, 0xF2CE3A, 0x9BCB4A};
  MeshBuilder& m = model.mesh;
  Random random;
  const float height = space.size.y * 0.68f;
  const int most = HowMany(height, 0.38f);
  FillFloor(m, space, Vec2(0.45f + space.size.y * 0.2f), [&](Vec2 cell, int) {
    // Three stacks in ten are one crate short, but never where two or fewer fit. Scaling `top` by
    // crates / most keeps all crates equally high: a height of 1.36 fits 4 crates of 0.34, and a
    // short stack ends at 1.02.
    const int crates = most - (most > 2 && random.Chance(0.3f));
    const float top = height * crates / most;
    Pile(m, cell, top, crates, Color::Hex(0xD9B273), random);
    const Color crop = Color::Hex(random.Pick(kCrops));
    for (const Vec2 spot : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      m.Paint(crop * random.Range(0.85f, 1.1f));
      // Centred on the top of the pile, each lump is half sunk. It reaches 0.2 + 0.25 = 0.45 of
      // the cell, no further than the narrowest crate.
      m.Ellipsoid(Raised(cell * spot * 0.2f, top), Raised(cell * 0.25f, cell.x * 0.2f), 5);
    }
  });
}

void Tyres(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  Random random;
  FillFloor(m, space, Vec2(0.5f + space.size.y * 0.25f), [&](Vec2 cell, int) {
    const float radius = std::min(cell.x, cell.y) / 2, width = radius * 0.62f;
    const int most = HowMany(space.size.y * 0.75f, width);
    const int tyres = most - (most > 2 && random.Chance(0.4f));
    Outline profile;
    for (int i = 0; i < tyres; ++i) {
      // Each tyre adds its narrow lower edge and its wide middle, so one climbing profile makes
      // the whole stack, with a groove between neighbours.
      profile.insert(profile.end(), {{radius * 0.8f, width * i}, {radius, width * (i + 0.5f)}});
    }
    const float top = width * tyres;
    profile.insert(profile.end(), {{radius * 0.85f, top}, {radius * 0.55f, top}});
    m.Paint(palette::kRubber * random.Range(1.5f, 1.9f)).Lathe(profile, 10);
    // The hole is a dark cone that sinks one tyre deep to the axis. Its profile runs inwards, so
    // it faces up.
    m.Paint(palette::kRubber * 0.4f).Lathe({{radius * 0.55f, top}, {0, top - width}}, 10);
  });
}

void Logs(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  Random random;
  const float half = space.size.x / 2 - kGap, end = space.size.z / 2 - kGap;
  // Half the width over the radius equals the full width over the diameter, so this counts logs
  // side by side. The pitch is about the square root of 3 times the radius, the rise at which a
  // log rests in the hollow between two others.
  const int across = HowMany(half, 0.07f + space.size.y * 0.07f);
  const float radius = half / across, pitch = radius * 1.73f;
  const int layers = HowMany(space.size.y * 0.78f, pitch);
  for (int layer = 0; layer < layers; ++layer) {
    // Odd layers start one radius further in and hold one log fewer. The limit of 0.9 radii lets
    // rounding errors pass without losing the last log of an even layer.
    for (float x = radius * (1 + layer % 2) - half; x < half - radius * 0.9f; x += 2 * radius) {
      const Vec3 back(x, radius + pitch * layer, random.Range(0, 0.15f) - end);
      const Vec3 front(x, back.y, end - random.Range(0, 0.25f));
      m.Paint(Color::Hex(0x7A5233) * random.Range(0.8f, 1.2f)).Cylinder(back, front, radius, 8);
      m.Paint(Color::Hex(0xE6BC7E) * random.Range(0.88f, 1.05f));
      // The pale cut end lies 0.006 behind the log's own cap to stay visible, and is smaller, so a
      // ring of bark remains.
      m.Polygon(AtZ(Ellipse(back, Vec2(radius * 0.84f), 8), back.z - 0.006f), -kForward);
    }
  }
  const float top = 2 * radius + pitch * (layers - 1), shoulder = half - radius * 1.4f;
  for (const float z : {-0.6f * end, 0.6f * end}) {
    AddStrap(m,
             {{-half, 0},
              {-half, top - pitch},
              {-shoulder, top},
              {shoulder, top},
              {half, top - pitch},
              {half, 0}},
             z);
  }
}

void Bricks(CargoModel& model, const LoadSpace& space) {
  MeshBuilder& m = model.mesh;
  Random random;
  FillFloor(m, space, {1.1f, 1.2f}, [&](Vec2 cell, int row) {
    // Whole rows change at once: rows 1, 4, 7 and so on are the lower, paler stacks. In a space 2
    // high they have 5 courses up to 1.16, the others 6 up to 1.36.
    const bool cement = row % 3 == 1;
    const float top = space.size.y * (cement ? 0.58f : 0.68f), half = cell.x * 0.47f;
    Pile(m, cell, top, HowMany(top, 0.22f), cement ? Color::Hex(0xCFC6B0) : palette::kRoofTile,
         random);
    AddStrap(m, {{-half, 0}, {-half, top}, {half, top}, {half, 0}}, 0);
  });
}

}  // namespace boleia::cargo
