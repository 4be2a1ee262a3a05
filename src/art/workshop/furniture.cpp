/*
 * Draws workshop furniture out of boxes and turned shapes, straight into the caller's builder. Box
 * is placed by its centre and Block by the middle of its foot, so heights given for the two don't
 * compare directly. Rack builds the shelves and calls back for the goods, so TyreRack and
 * PaintRack supply just the spacing and what stands at each place.
 */
#include "art/workshop/furniture.h"

#include "art/kit/palette.h"
#include "art/scenery/lettering.h"

namespace boleia {

using namespace palette;
using namespace scenery;

namespace {

void ToolChest(MeshBuilder& m, float x, Color color) {
  m.Paint(color).Box({x, 0.65f, 0.4f}, {1.2f, 1.1f, 0.65f}, 0.04f);
  Block(m.Paint(kRubber), {x, 1.2f, 0.4f}, {1.22f, 0.04f, 0.68f});
  // Gives five handles, from 0.3 to 1.06; the next, at 1.25, would be above the chest.
  for (float y = 0.3f; y < 1.1f; y += 0.19f)
    Block(m.Paint(kZinc), {x, y, 0.73f}, {0.95f, 0.04f, 0.04f});
}

// Three shelves, with `item` drawn at each place along them.
void Rack(MeshBuilder& m, int places, float pitch, const std::function<void(Vec3)>& item) {
  constexpr float kWidth = 3.6f;
  for (const float x : {-kWidth / 2, kWidth / 2}) {
    Block(m.Paint(kSignalBlue), {x, 0, 0.9f}, {0.1f, 3 * pitch, 0.1f});
  }
  for (int shelf = 0; shelf < 3; ++shelf) {
    const float y = 0.15f + shelf * pitch;
    Block(m.Paint(kRoofTile * 1.15f), {0, y, 0.48f}, {kWidth, 0.09f, 0.9f});
    // The item is handed the point it stands on, on top of a shelf 9 cm thick.
    for (const float x : Spaced(kWidth - 0.2f, places)) item({x, y + 0.09f, 0.55f});
  }
}

}  // namespace

void Workbench(Draft& d, Lettering& lettering) {
  MeshBuilder& m = d.body;
  Block(m.Paint(kWood), {0, 0.92f, 0.45f}, {3.6f, 0.1f, 0.9f});
  for (const float x : {-1.4f, 1.4f})
    Block(m.Paint(kIron * 1.6f), {x, 0, 0.42f}, {0.7f, 0.92f, 0.8f});
  m.Paint(kSignalBlue).Box({1.3f, 1.15f, 0.7f}, {0.4f, 0.24f, 0.2f}, 0.04f);
  m.Paint(kSignalRed).Box({-0.9f, 1.16f, 0.45f}, {0.7f, 0.28f, 0.3f}, 0.04f);
  Block(m.Paint(kWood * 0.75f), {0, 1.3f, 0.04f}, {3.6f, 1.5f, 0.06f});
  Block(m.Paint(kTube), {0, 2.9f, 0.12f}, {3, 0.08f, 0.14f});
  for (const float x : Spaced(3.3f, 7)) {
    // The icons go into the letters' mesh, not the body, and grow along the board from about 0.39
    // to 0.61.
    lettering.Icon(d.letters.Paint(kZinc * 1.2f), "wrench", {x, 2.35f, 0.09f}, 0.5f + 0.08f * x);
    Block(m.Paint(x < 0 ? kSignalYellow : kSignalRed), {x, 1.7f, 0.1f}, {0.07f, 0.2f, 0.05f});
    Block(m.Paint(kZinc), {x, 1.45f, 0.1f}, {0.025f, 0.25f, 0.03f});
  }
  ToolChest(m, -2.6f, kSignalRed);
  ToolChest(m, 2.6f, kSignalRed);
}

void TyreRack(MeshBuilder& m) {
  Rack(m, 8, 1.2f, [&](Vec3 foot) {
    // Rolled onto its tread, with its axle along the shelf, and raised by its outer radius to rest
    // there. At 0.96 m across it clears the next shelf, 1.11 m up.
    const auto upright = m.At(foot + kUp * 0.48f, {0, 0, 90});
    m.Paint(kRubber * 1.6f)
        .Lathe({{0.27f, -0.1f},
                {0.43f, -0.16f},
                {0.48f, -0.1f},
                {0.48f, 0.1f},
                {0.43f, 0.16f},
                {0.27f, 0.1f}},
               10);
  });
}

void PaintRack(MeshBuilder& m, Random& random) {
  constexpr Color kPaints[] = {kSignalRed,    kSignalBlue,  kSignalGreen,
                               kSignalYellow, kPinkBlossom, kSea};
  Rack(m, 7, 0.95f, [&](Vec3 foot) {
    // Each tin takes its height and then its colour from `random`, so changing that order changes
    // the whole rack.
    const float height = random.Range(0.35f, 0.6f);
    m.Paint(random.Pick(kPaints)).Cylinder(foot, foot + kUp * height, 0.19f, 7);
    m.Paint(kZinc).Cylinder(foot + kUp * height, foot + kUp * (height + 0.04f), 0.2f, 7);
  });
}

}  // namespace boleia
