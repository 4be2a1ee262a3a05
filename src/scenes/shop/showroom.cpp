/*
 * Builds the showroom around a round deck and makes the displays that stand on it. AddShowroom
 * puts the fixed scenery together once: the deck and the parked stock become meshes of their own,
 * while the building, bunting and plants go through a batcher. AddDisplay makes one switched-off
 * object per vehicle, holding a turntable, an orbiting boom and a camera, so switching a display
 * on brings its view with it. The displays and the deck share kDeckHeight, which keeps the
 * vehicles standing on its surface.
 */
#include "scenes/shop/showroom.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/scenery/lettering.h"
#include "art/vehicles/traffic_model.h"
#include "cab/touch_cameras.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/scenery/backdrop.h"
#include "scenes/scenery/batcher.h"
#include "scenes/vehicles/body.h"

namespace boleia {
namespace {

using namespace scenery;

constexpr float kDeckHeight = 0.16f;
constexpr float kDeckRadius = 7;
constexpr float kPivotHeight = 1.6f;  // keeps the camera above the deck at its lowest
constexpr float kTurnSpeed = 14;      // degrees a second
constexpr Color kHouseBlue = Color::Hex(0x1F4E8C);

class Display : public Component {
 public:
  explicit Display(std::string model) : model_(std::move(model)) {}

  void OnCreate() override {
    turntable_ = object().AddChild("Turntable", {0, kDeckHeight, 0});
    const VehicleBody body = AddVehicleBody(*turntable_, model_);
    body.driver->SetActive(false);
    const Bounds bounds = body.model->bounds;
    // Larger vehicles are viewed from farther off. An extent of length 4 gives a distance of 9, a
    // starting height of 2.14 and a closest approach of 6.3.
    const float distance = 4.0f + 1.25f * Length(bounds.Extent());
    const Vec3 start{0, 1.6f + 0.06f * distance, -distance};
    Object& boom = object().AddChild("CamMenu", start);
    CamMenu& orbit = boom.Add<CamMenu>();
    orbit.car = object().AddChild("Pivot", kUp * kPivotHeight);
    orbit.distance = distance;
    orbit.minDistance = 0.7f * distance;
    // Measured from the pivot, not from the ground, so here it comes to 0.06 * distance.
    orbit.height = start.y - kPivotHeight;
    boom.LookAt(orbit.car->Position());
    // The camera is a child of the boom, so its sideways aim stays the same relative to the boom
    // as that moves.
    Object& eye = boom.AddChild("Camera");
    // Off centre, to leave the right of the screen to the data sheet.
    eye.LookAt({0.1f * distance, 0.42f * bounds.max.y, 0});
    eye.Add<Camera>().fieldOfView = 36;
  }
  // Each showing starts from the same three-quarter angle, wherever the turntable had stopped.
  // OnCreate must have set turntable_ by then.
  void OnEnable() override { turntable_->SetLocalEuler({0, 225, 0}); }
  // Scaled by the frame time, so a full turn takes about 26 seconds at any frame rate.
  void OnFrame() override { turntable_->Rotate({0, -kTurnSpeed * engine().time.delta, 0}); }

 private:
  std::string model_;
  Ref<Object> turntable_;
};

MeshData Deck() {
  constexpr int kSides = 64;
  MeshBuilder m;
  // The points are radius and height: a sloping rim from 7.3 on the ground up to 7 at the top of
  // the deck.
  m.Paint(palette::kAmber).Lathe({{kDeckRadius + 0.3f, 0}, {kDeckRadius, kDeckHeight}}, kSides);
  float outer = kDeckRadius;
  for (const float inner : {6.3f, 4.2f, 2.1f, 0.0f}) {
    // Four flat rings, brighter towards the middle: the factor goes from 1.14 for the outermost to
    // 1.9 for the innermost. Each begins where the last one ended, so no gap shows, and the last
    // closes at radius 0.
    m.Paint(palette::kAsphalt * (1.9f - 0.12f * inner))
        .Lathe({{outer, kDeckHeight}, {inner, kDeckHeight}}, kSides);
    outer = inner;
  }
  return m.Take();
}

// The rest of the stock, in the cheap models that traffic uses.
MeshData ParkedStock(const Engine& engine) {
  struct Parked {
    const char* model;
    float x;
  };
  // The row leaves a gap between -8 and 8.5, behind the deck.
  constexpr Parked kRow[] = {{"van", -17},       {"cruiser", -12.5f}, {"longnose", -8},
                             {"streamer", 8.5f}, {"tractor", 13},     {"pickup", 17.5f}};
  MeshBuilder m;
  for (const auto& [model, x] : kRow) {
    const VehicleDesign design = LoadVehicleDesign(engine, model);
    // Body and ground patch are both given in the vehicle's own space and placed by this
    // transform. The yaw of 180 + x fans the row out, from 163 degrees at one end to 197.5 at the
    // other.
    const auto there = m.At({x, 0, 22}, {0, 180 + x, 0});
    m.Add(BuildTrafficModel(design, design.colors[0]).body);
    Patch(m.Paint(palette::kConcrete * 0.35f), {0, 0.02f, -2}, {2.3f, 5});
  }
  return m.Take();
}

void DrawFront(Draft& d, Lettering& lettering) {
  for (float x = -13.5f; x < 14; x += 3) {
    // Marks where the pane begins, so the gradient below shades that pane and not the ones before
    // it. The white bar is drawn after the shading and keeps its plain colour.
    const MeshBuilder::Mark pane = d.body.Here();
    d.body.Paint(Color::Hex(0x5E93B4) * (0.85f + 0.25f * CellNoise(static_cast<int>(x), 1)));
    Panel(d.body, {x, 2.5f, 0.03f}, {2.8f, 4.2f});
    d.body.Shade([](const Vertex& v) { return Lerp(0.45f, 1.2f, v.uv.y); }, pane);
    Block(d.body.Paint(palette::kWhitewash), {x, 3.2f, 0.05f}, {3, 0.1f, 0.06f});
  }
  Block(d.body.Paint(kHouseBlue), {0, 5.1f, 0.2f}, {33, 2, 2.4f});
  Block(d.body.Paint(palette::kAmber), {0, 4.9f, 0.2f}, {33.1f, 0.2f, 2.5f});
  // The sign's front is at 0.2 + 2.4 / 2 = 1.4, so the letters stand 0.04 clear of it.
  lettering.Write(d.letters.Paint(kWhite), "CAMINHÕES DO SERTÃO", {0, 6.1f, 1.44f}, {22, 1.3f});
}

Model Dealership(Lettering& lettering) {
  Draft d;
  // Reaches from -12 to 0 in depth, which puts the front wall at 0, just behind the panes of
  // DrawFront.
  Block(d.body.Paint(palette::kWhitewash), {0, 0, -6}, {32, 6.5f, 12});
  DrawFront(d, lettering);
  d.body.DarkenBelow(0, 1.2f, 0.75f);
  return d.Take(kBuildingReach, 2);
}

Model Bunting(float span) {
  constexpr Color kFlags[] = {palette::kAmber, Color::Hex(0x2E9E54), kHouseBlue, kWhite};
  constexpr float kHeight = 6.5f, kFlag = 0.6f;
  // A parabola for the sagging line: 6.5 high at both poles and 5.2 in the middle.
  const auto at = [&](float x) {
    return Vec3(x, kHeight - 1.3f * (1 - 4 * x * x / (span * span)), 0);
  };
  Draft d;
  d.body.Paint(palette::kWhitewash).Mirrored([&] {
    d.body.Cylinder({span / 2, 0, 0}, {span / 2, kHeight + 0.2f, 0}, 0.07f, 6);
  });
  // A span of 18 takes 30 flags. A span that is not a multiple of kFlag would carry the last one
  // past the pole.
  for (int i = 0; i < span / kFlag; ++i) {
    const Vec3 left = at(i * kFlag - span / 2), right = at((i + 1) * kFlag - span / 2);
    d.body.Paint(kFlags[i % 4])
        .Polygon({left, right, (left + right) / 2.0f - kUp * kFlag}, kForward);
  }
  return d.Take();
}

void PlantGarden(Batcher& batcher) {
  for (const float side : {-1.0f, 1.0f}) {
    batcher.Grow(Plant::RoyalPalm, {side * 19, 0, 31});
    batcher.Grow(side < 0 ? Plant::YellowIpe : Plant::PinkIpe, {side * 25, 0, 36});
    // Nine bushes on each side, from 18 to 42, leaving the front of the building open.
    for (float x = 18; x < 44; x += 3) batcher.Grow(Plant::FloweringBush, {side * x, 0, 33});
  }
}

}  // namespace

void AddShowroom(Scene& scene) {
  AddSun(scene).object().SetRotation(Euler(42, 28, 0));
  AddPaving(scene, {-42, -39}, {42, 33});
  scene.Add("Showroom").Add<MeshRenderer>(MakeMesh(Deck()), MakeMaterial());
  scene.Add("Stock").Add<MeshRenderer>(MakeMesh(ParkedStock(scene.engine())), MakeMaterial());

  // Holds the kept models that the placements refer to, so it has to last until Build, which comes
  // after everything has been placed.
  Batcher batcher;
  const auto place = [&](const Model& model, Vec3 position) {
    // Turns the models to face back towards the deck, since their fronts are drawn on the positive
    // side.
    batcher.Place(model, {.position = position, .forward = {0, -1}}, Contact::None);
  };
  place(batcher.Keep(Dealership(scene.engine().Shared<Lettering>())), {0, 0, 30});
  const Model& bunting = batcher.Keep(Bunting(18));
  // One model placed twice. Each spans 16 to 34 on its side, starting where the 32 wide building
  // ends.
  for (const float x : {-25.0f, 25.0f}) place(bunting, {x, 0, 28});
  PlantGarden(batcher);
  AddBackdrop(scene, batcher);
  batcher.Build(scene);
}

Object& AddDisplay(Scene& scene, std::string name, std::string model) {
  Object& display = scene.Add(std::move(name));
  // Switched off before Display is added, so no vehicle is on show until something switches it on.
  display.SetActive(false);
  display.Add<Display>(std::move(model));
  return display;
}

}  // namespace boleia
