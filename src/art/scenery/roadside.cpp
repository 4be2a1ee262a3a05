/*
 * Builds the models that line a road or fill a square. Each function gathers shapes, lamps and
 * solids in a Draft and turns them into a Model with Take, mostly giving a distance out to which
 * it is shown. Pieces laid in a row start at z = 0 and meet the next at kRun, so heights at both
 * ends must agree. Wires and bunting hang along one shared curve, and fences, wires and railings
 * are made of flat upright strips.
 */
#include "art/scenery/roadside.h"

#include "art/kit/palette.h"

namespace boleia::scenery {
namespace {

using palette::kConcrete;
using palette::kIron;
using palette::kSteel;
using palette::kWhitewash;
using palette::kWood;

// Shared by the pole and its wires, so that the wires meet the insulators at x = -1 and 1.
constexpr float kPoleHeight = 9.5f;
constexpr Color kGlobe = Lit(Color::Hex(0xFFF4D6));

// An upright strip along the run, seen from both sides.
void Ribbon(MeshBuilder& m, Vec3 from, Vec3 to, float height) {
  // The mark is taken before the quad, so that TwoSided touches this strip and nothing drawn
  // earlier.
  const MeshBuilder::Mark strip = m.Here();
  m.Quad(from, from + kUp * height, to + kUp * height, to).TwoSided(strip);
}

// An offset to add to the hanging height, with t from 0 to 1. It is zero at both ends and a full
// sag at t = 0.5; with a sag of 0.9, t = 0.25 hangs 0.675 lower.
Vec3 Sagging(float t, float sag) { return {0, -sag * 4 * t * (1 - t), t * kRun}; }

// Bands of wavy stone along z.
void WavyPath(MeshBuilder& m, float width, float from, float to) {
  // The count is rounded down and the bands stretch to fill the length. A path under 1.1 m gets
  // none.
  const int bands = static_cast<int>((to - from) / 1.1f);
  for (int band = 0; band < bands; ++band) {
    // An edge bends 0.9 m forward in the middle. Neighbouring bands share the same edge, so no gap
    // opens, but the last one passes `to` by that 0.9 m.
    const auto edge = [&](int n) {
      const float z = Lerp(from, to, static_cast<float>(n) / bands);
      return std::vector<Vec3>{{-width / 2, 0, z}, {0, 0, z + 0.9f}, {width / 2, 0, z}};
    };
    m.Paint(band % 2 ? Color::Hex(0x9A9288) : Color::Hex(0xE9E2D2))
        .Surface({edge(band), edge(band + 1)});
  }
}

}  // namespace

Model MakeYardMarkings(Vec2 yard) {
  constexpr float kBay = 5.5f;
  Draft d;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (yard.x / 2 - kBay / 2 - 0.5f);
    for (float z : Spaced(yard.y - 10, 13))
      Patch(d.trim.Paint(0xE4DFD0), {x, 0.03f, z}, {kBay, 0.18f});
  }
  for (float x : Spaced(yard.x - 4, 18)) {
    // Centred 1.8 m inside the back edge. Turned by 40 degrees, a stripe reaches about 1.2 m
    // either way, so it stays within the yard.
    const auto hatch = d.At({x, 0.03f, 1.8f - yard.y / 2}, 40);
    Patch(d.trim.Paint(kSignalYellow * 0.9f), {}, {0.5f, 2.8f});
  }
  return d.Take(kBuildingReach, 0.6f);
}

Model MakeStreetLamp() {
  Draft d;
  Post(d, kUp * 7.4f, 0.12f, kConcrete);
  Rod(d.trim.Paint(kSteel), kUp * 7.2f, {0, 8.2f, 2.4f}, 0.06f);
  d.trim.Paint(kGlobe).Box({0, 8.18f, 2.7f}, {0.36f, 0.16f, 0.9f});
  d.Lamp({0, 8, 2.7f}, 10);
  // Covers the lowest 4 m of the post; the arm and the head have no solid.
  d.Solid(kUp * 2.0f, {0.25f, 4, 0.25f});
  return d.Take(260);
}

Model MakeLantern() {
  Draft d;
  Post(d, kUp * 4.2f, 0.09f, Color::Hex(0x27403A));
  d.trim.Paint(0x27403A)
      .Lathe({{0.24f, -0.3f}, {0.09f, 1.1f}}, 4)
      .Lathe({{0.46f, 4.8f}, {0, 5.2f}}, 4);
  d.trim.Paint(kGlobe).Lathe({{0.14f, 4.15f}, {0.36f, 4.8f}}, 4);
  d.Lamp(kUp * 4.5f, 8);
  d.Solid(kUp * 2.0f, {0.2f, 4, 0.2f});
  return d.Take(kTrimReach);
}

Model MakePowerPole() {
  Draft d;
  Post(d, kUp * (kPoleHeight + 0.3f), 0.16f, Color::Hex(0x8C8274));
  Rod(d.body.Paint(kWood * 0.6f), {-1.2f, kPoleHeight - 0.2f, 0}, {1.2f, kPoleHeight - 0.2f, 0},
      0.1f);
  for (float x : {-1.0f, 1.0f})
    Block(d.fine.Paint(kWhitewash), {x, kPoleHeight - 0.15f, 0}, {0.12f, 0.22f, 0.12f});
  d.Solid(kUp * 2.0f, {0.3f, 4, 0.3f});
  return d.Take(360);
}

Model MakeWires() {
  Draft d;
  constexpr int kSteps = 4;
  for (float x : {-1.0f, 1.0f}) {
    // A float counter, so that step / kSteps is not an integer division. Four straight strips make
    // up each curve.
    for (float step = 0; step < kSteps; ++step) {
      const Vec3 top(x, kPoleHeight, 0);
      Ribbon(d.trim.Paint(kIron * 1.3f), top + Sagging(step / kSteps, 0.9f),
             top + Sagging((step + 1) / kSteps, 0.9f), 0.055f);
    }
  }
  return d.Take(kBuildingReach, 0.75f);
}

// High enough for a camera that follows a truck to pass under.
Model MakeBunting() {
  constexpr int kFlags = 22;
  constexpr float kHeight = 9.6f, kSag = 0.8f;
  const Color colors[] = {kSignalRed, kSignalYellow, kSignalBlue * 1.3f, kWhite,
                          kSignalGreen * 1.3f};
  Draft d;
  // Brings its poles for both ends, so it can hang alone.
  for (float z : {0.0f, kRun})
    Rod(d.trim.Paint(kWood), {0, -kFooting, z}, {0, kHeight + 0.2f, z}, 0.07f);
  // Marked after the poles, so that the changes below leave them as they are.
  const MeshBuilder::Mark flags = d.trim.Here();
  for (int i = 0; i < kFlags; ++i) {
    const Vec3 from = Sagging(i / float{kFlags}, kSag) + kUp * kHeight;
    const Vec3 to = Sagging((i + 1) / float{kFlags}, kSag) + kUp * kHeight;
    // The lowest tip hangs near 9.6 - 0.8 - 0.6 = 8.2 m.
    d.trim.Paint(colors[i % 5]).Triangle(from, to, (from + to) / 2.0f - kUp * 0.6f);
  }
  // Normals that point up light both faces of a flag alike. Edit comes after TwoSided so that it
  // reaches the back faces too.
  d.trim.TwoSided(flags).Edit([](Vertex& v) { v.normal = kUp; }, flags);
  return d.Take(kBuildingReach, 0.8f);
}

// Well short of their reach the wires are thinner than a pixel, and show as a broken line. Each
// form further out is thinner, so that the line thins out of sight instead of appearing at once.
Model MakeWireFence() {
  constexpr int kForms = 4;
  constexpr float kThinFrom = 0.7f;  // of the reach
  Draft d;
  // The post at kRun is left to the next piece.
  for (float z : {0.0f, kRun / 3, kRun * 2 / 3}) {
    Rod(d.body.Paint(0xB9A584), {0, -0.8f, z}, {0, 1.4f, z}, 0.1f);
  }
  Model fence = d.Take(140);
  // Runs before the wires are added, while the parts are still those of the posts.
  std::erase_if(fence.parts, [](const Model::Part& part) { return part.coat == Coat::Shadow; });
  for (int form = 0; form < kForms; ++form) {
    // Gives 1, 0.75, 0.5 and 0.25, so the strips narrow from 0.035 to under 0.009.
    const float share = 1 - static_cast<float>(form) / kForms;
    MeshBuilder wires;
    for (float y : {0.65f, 1.15f})
      Ribbon(wires.Paint(0x8A8578), kUp * y, {0, y, kRun}, 0.035f * share);
    // The distance at which form n begins and the one before it ends: 0, then 0.7, 0.8, 0.9 and 1
    // times kFineReach. Sharing the edges leaves neither a gap nor an overlap.
    const auto edge = [](int n) {
      return n == 0 ? 0 : kFineReach * Lerp(kThinFrom, 1, (n - 1.0f) / (kForms - 1));
    };
    fence.parts.push_back({wires.Take(), edge(form), edge(form + 1)});
  }
  return fence;
}

Model MakeRailFence(Color color) {
  Draft d;
  for (float z : {0.0f, kRun / 3, kRun * 2 / 3, kRun}) {
    Rod(d.trim.Paint(color * 0.85f), {0, -kFooting, z}, {0, 1.55f, z}, 0.13f);
  }
  for (float y : {0.5f, 1.1f}) Ribbon(d.body.Paint(color), kUp * y, {0, y, kRun}, 0.2f);
  d.Solid({0, 0.7f, kRun / 2}, {0.3f, 1.4f, kRun});
  return d.Take(kTrimReach);
}

Model MakeYardWall(Color stripe) {
  Draft d;
  Block(d.body.Paint(0xDDD8CA), {0, -kFooting, kRun / 2}, {0.3f, kFooting + 1.1f, kRun});
  Block(d.trim.Paint(stripe), {0, 0.85f, kRun / 2}, {0.4f, 0.3f, kRun});
  // One pillar at the start; the next piece brings the pillar for the far end.
  Block(d.trim.Paint(kWhitewash), {0, -kFooting, 0.2f}, {0.6f, kFooting + 1.6f, 0.6f});
  d.Solid({0, 0.6f, kRun / 2}, {0.4f, 1.4f, kRun});
  return d.Take(320);
}

Model MakeBench() {
  Draft d;
  d.body.Paint(kWood).Box(kUp * 0.5f, {2, 0.08f, 0.5f}).Box({0, 0.85f, -0.26f}, {2, 0.36f, 0.07f});
  for (float x : {-0.8f, 0.8f}) Block(d.body.Paint(kIron), {x, -0.4f, -0.05f}, {0.1f, 0.88f, 0.5f});
  return d.Take(kFineReach);
}

Model MakeBandstand(Color accent) {
  Draft d;
  d.body.Faceted().Paint(kWhitewash).Lathe({{4.2f, -0.5f}, {4.2f, 1.1f}, {0, 1.1f}}, 8);
  d.body.Paint(palette::kRoofTile).Lathe({{0, 4.3f}, {5, 4.3f}, {1.5f, 5.8f}, {0, 7.2f}}, 8);
  for (int i = 0; i < 8; ++i) {
    // At i = 7 the next post is at 360 degrees, the first one again, so the railing closes all
    // round.
    const Vec3 foot = Bearing(i * 45.0f) * 3.9f, next = Bearing(i * 45.0f + 45) * 3.9f;
    Rod(d.trim.Paint(kWhitewash), foot + kUp, foot + kUp * 4.4f, 0.14f, 4);
    Ribbon(d.trim.Paint(accent), foot + kUp * 1.4f, next + kUp * 1.4f, 0.6f);
  }
  d.Lamp(kUp * 3.9f, 9);
  d.Solid(kUp * 2.0f, {7, 4, 7});
  return d.Take();
}

Model MakeStall(Color stripe) {
  Draft d;
  Canopy(d, {3.6f, 2.3f, 2.6f}, stripe, 0.2f);
  PitchedRoof(d, {3, 2.75f, 2}, 0.5f, 0, stripe, kWhitewash);
  Block(d.trim.Paint(kWood), {0, -0.4f, 0.4f}, {3, 1.3f, 1.1f});
  float x = -2;
  for (uint32_t fruit : {0xE8892B, 0x5FA33C, 0xF0CE3A}) {
    // x grows before it is used, so the crates stand at -1, 0 and 1. Their base at 0.9 is the
    // counter's top.
    Block(d.fine.Paint(fruit), {++x, 0.9f, 0.4f}, {0.8f, 0.25f, 0.9f});
  }
  d.Solid(kUp, {3, 2, 2});
  return d.Take(kTrimReach);
}

Model MakeSquarePaths(Vec2 size) {
  constexpr float kCircle = 13, kWidth = 6;
  Draft d;
  for (int arm = 0; arm < 4; ++arm) {
    const auto turned = d.At({}, arm * 90.0f);
    // Starts 2 m inside the circle, so its end is hidden below, and stops 0.9 m short because the
    // last edge bends that far forward. Odd arms are turned onto x and so take size.x.
    WavyPath(d.trim, kWidth, kCircle - 2, (arm % 2 ? size.x : size.y) / 2 - 0.9f);
  }
  // Raised by a skin, so that the circle covers the paths' ends instead of flickering with them.
  const auto above = d.At(kUp * kSkin);
  for (int ring = 0; ring < 4; ++ring) {
    d.trim.Paint(ring % 2 ? Color::Hex(0xB9714C) : Color::Hex(0xE9E2D2));
    // Four flat rings with edges at 13, 9.75, 6.5, 3.25 and 0.
    d.trim.Lathe({{kCircle * (4 - ring) / 4, 0}, {kCircle * (3 - ring) / 4, 0}}, 16);
  }
  return d.Take(kBuildingReach, 1.3f);
}

}  // namespace boleia::scenery
