/*
 * Builds two sets of instruments for a vehicle: a gauge panel drawn on a canvas, and the needles
 * and gear window of the modelled dashboard. AddVehicleInstruments hands both to the controller's
 * speedometer, which holds what is to be moved or rewritten. The needle factors and the gear
 * letters are worked out from the controller's torque and vehicle settings, so those must be
 * filled in before this runs.
 */
#include "art/controls/control_art.h"
#include "engine/render/texture.h"
#include "scenes/each_frame.h"
#include "scenes/ui/kit.h"
#include "scenes/vehicles/body.h"
#include "scenes/vehicles/effects.h"
#include "vehicle/effects/gauges.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr int kBelowTheControls = -2;
constexpr Color kFace = Color::Hex(0x141A24, 0.86f);
constexpr float kArcInset = 6, kArcWidth = 5;
constexpr float kSideX = 136, kSideY = -16, kSideDiameter = 116;

// Angles are degrees clockwise from the top.
struct DialLook {
  Vec2 centre;
  float diameter;
  float sweep;
  int marks;
  Color color;
  Vec2 danger;  // from and to, in shares of the sweep
  // 0 is the start of the sweep and 1 its end.
  float rest;   // the pointer's, in the same
};

// A ring kArcWidth wide, cut down to the part that begins at `from` and runs on for `sweep`
// degrees.
Image& AddArc(Object& dial, std::string name, Color color, float from, float sweep) {
  Image& arc = AddDisc(dial, std::move(name), Stretched(kArcInset), color, kArcWidth);
  arc.fill = Image::Fill::Radial;
  arc.arcStart = from;
  arc.arcSweep = sweep;
  return arc;
}

// A bar that points at the middle of the dial, from `inset` within its rim.
void AddSpoke(Object& dial, std::string name, float angle, float inset, Vec2 size, Color color) {
  Object& spoke = AddGroup(dial, std::move(name));
  // Turning the group about the dial's middle carries the bar round the rim. The sign changes
  // because dial angles run clockwise and turns about z run the other way.
  spoke.SetLocalEuler({0, 0, -angle});
  AddImage(spoke, "bar", At(Corner::Top, {0, inset}, size), color, size.x / 2);
}

Object& AddDial(Object& panel, std::string name, const DialLook& look) {
  Image& face = AddDisc(panel, std::move(name), Centred(Vec2(look.diameter), look.centre), kFace);
  face.gradient = Color{0.5f, 0.5f, 0.55f};
  face.outline = 1.5f;
  face.outlineColor = kWhite.WithAlpha(0.28f);
  Object& dial = face.object();
  // Half of the sweep lies on either side of the top: with a sweep of 240 degrees, share 0 is at
  // -120, 0.5 at 0 and 1 at 120.
  const auto angle = [&](float share) { return look.sweep * (share - 0.5f); };
  AddArc(dial, "track", Theme::kEdge, angle(0), look.sweep);
  AddArc(dial, "arc", look.color, angle(0), look.sweep);
  // One mark more than `marks`, as both ends get one: 12 gives 13, and the even ones, 7 of them,
  // are the longer.
  for (int i = 0; i <= look.marks; ++i) {
    const float share = static_cast<float>(i) / look.marks;
    const bool major = i % 2 == 0, red = share >= look.danger.x && share <= look.danger.y;
    // The marks start 2.5 inside the arc's inner edge, at 6 + 5 + 2.5 = 13.5 from the rim.
    AddSpoke(dial, "mark", angle(share), kArcInset + kArcWidth + 2.5f,
             major ? Vec2(2, 7) : Vec2(1.4f, 4),
             red ? Theme::kRed : kWhite.WithAlpha(major ? 0.85f : 0.45f));
  }
  AddSpoke(dial, "pointer", angle(look.rest), 2.5f, {4, 22}, kWhite);
  return dial;
}

Text& AddReading(Object& parent, std::string name, std::string text, Vec2 centre, Vec2 room,
                 Color color = kWhite) {
  Text& label = AddLabel(parent, std::move(name), std::move(text), Centred(room, centre),
                         LabelStyle::Heading, Corner::Centre);
  // The letters' size follows the height of the room: 38 gives 30.4. A taller box therefore means
  // larger text.
  label.size = room.y / 1.25f;
  label.color = color;
  return label;
}

DrelmGauges& AddGaugePanel(Object& vehicle) {
  Object& canvas = AddCanvas(vehicle, "Gauges", kBelowTheControls);
  Object& panel = AddGroup(canvas, "background", Centred({388, 152}));
  // Turns off the dials beneath the canvas, but not the canvas itself, which carries DrelmGauges.
  panel.SetActive(false);

  Object& rpm = AddDial(
      panel, "rpm", {{-kSideX, kSideY}, kSideDiameter, kDialSweep, 12, Theme::kBlue, {0.8f, 1}});
  AddReading(rpm, "gearText", "D0", {0, 7}, {60, 38});
  AddReading(rpm, "autoGearsText", "AUTO", {0, -19}, {46, 15}, Theme::kBlue);
  AddReading(panel, "rpmText", "0 rpm", {-kSideX, kSideY - 39}, {60, 16}, Theme::kMuted);

  // Shares end at 1, so a danger zone from 2 to 2 leaves this dial without red marks.
  Object& speed = AddDial(panel, "speed", {{0, 2}, 152, kDialSweep, 24, Theme::kAmber, {2, 2}});
  AddReading(panel, "kmhText", "0 km/h", {0, 3}, {100, 34});
  // The number is set against the right of its box, which ends at -3, and the unit against the
  // left of its own, which starts at 0. The gap between them stays at 3 however many digits there
  // are.
  AddReading(speed, "mphText", "0", {-17, -27}, {28, 17}, Theme::kMuted).align.x = 1;
  AddReading(speed, "mph", "mph", {17, -27}, {34, 17}, Theme::kMuted).align.x = 0;
  AddImage(panel, "handBrake", Centred(Vec2(28), {0, -52}), Theme::kRed).texture =
      MakeTexture(PaintDashSymbol(DashSymbol::Handbrake), {.repeat = false});

  // Of the shares 0, 0.125, 0.25 and on, the first two fall in the danger zone. The pointer starts
  // at the full end.
  Object& fuel =
      AddDial(panel, "fuel",
              {{kSideX, kSideY}, kSideDiameter, kFuelSweep, 8, Theme::kGreen, {0, 0.13f}, 1});
  AddIcon(fuel, "pump", "gas-station", Centred(Vec2(28), {0, 12}));
  AddReading(panel, "damageText", "Dano: 0%", {kSideX, kSideY - 15}, {96, 18}, Theme::kMuted);
  AddIcon(panel, "engine", "engine", Centred(Vec2(26), {kSideX, kSideY - 38}), Theme::kAmber);
  // The component is handed no pointers to the parts made above: before renaming or moving one,
  // look at how it finds them.
  return canvas.Add<DrelmGauges>();
}

void ReadPanel(const Data& data, SpeedometerModel1& group) {
  BOLEIA_SETTING(setSizeViaCode);
  BOLEIA_SETTING(_UIScale, 0.5f, 1.5f);
  BOLEIA_SETTING(setPositionViaCode);
  BOLEIA_SETTING(_UIHorizontalOffset, -0.35f, 0.35f);
}

// The factors make each needle agree with the numbers painted on its dial.
void FitNeedles(const Vehicle& vehicle, SpeedometerModel2& dashboard) {
  const VehicleBody& body = vehicle.body;
  const ZorvVehicleController& controller = *vehicle.controller;
  dashboard.masterObject = body.root->AddChild("Needles");
  for (const Object* needle : {body.speedNeedle, body.rpmNeedle, body.fuelNeedle}) {
    // The pivot moves, not the needle, so the needle keeps its rest at no local rotation. A model
    // used here must have all three needles.
    needle->Parent()->SetParent(dashboard.masterObject.Get());
  }
  dashboard.speedometerSpeedPointer = body.speedNeedle;
  dashboard.speedometerRPMPointer = body.rpmNeedle;
  dashboard.speedometerFuelPointer = body.fuelNeedle;
  // Two constants of the same name: the sweep of the dials painted on the model, over that of the
  // panel's dials.
  constexpr float kScale = VehicleModel::kDialSweep / kDialSweep;
  // With a top speed of 90 km/h and a dial painted up to 120, the ratio is 0.75: at top speed the
  // needle stands three quarters of the way round.
  dashboard.speedPointerRotationFactor =
      kScale * controller._vehicleTorque.maxVelocityKMh / body.model->speedDialKmh;
  dashboard.RPMPointerRotationFactor =
      kScale * controller._vehicleSettings.maxVehicleRPM / body.model->rpmDialRpm;
  // Both fuel dials run from empty to full, so the sweeps alone differ.
  dashboard.FuelPointerRotationFactor = VehicleModel::kDialSweep / kFuelSweep;
}

// Letters for each gear that the box has, of which the window shows those that its text reads.
void AddGearWindow(const Vehicle& vehicle, SpeedometerModel2& dashboard) {
  Object& window = dashboard.masterObject->AddChild("gearText");
  Text& text = window.Add<Text>();
  Inscription words = vehicle.body.model->gearWindow;
  // Starts at -1, so a box of 5 gears gets 7 sets of letters, all in the same place. The object's
  // name is the gear's own, for the comparison below.
  for (int gear = -1; gear <= vehicle.controller->_vehicleTorque.numberOfGears; ++gear) {
    words.text = GearName(gear);
    AddDialLettering(window, words.text, {words});
  }
  // Text that matches no gear's name hides all the letters. The references hold because the
  // callback belongs to the window, as the Text does.
  window.Add<EachFrame>([&window, &text] {
    for (Object* letters : window.Children()) letters->SetActive(letters->name == text.text);
  });
  dashboard.gearText = text;
}

}  // namespace

void AddVehicleInstruments(const Vehicle& vehicle, const Tuning& tuning) {
  auto& [panel, dashboard] = vehicle.controller->_speedometer;
  panel.canvas_Gauges = AddGaugePanel(*vehicle.root);
  for (const Data& file : tuning) {
    if (file.Has("_speedometer")) ReadPanel(file["_speedometer"], panel);
  }
  // FitNeedles makes the masterObject under which AddGearWindow puts its window, so it goes first.
  FitNeedles(vehicle, dashboard);
  AddGearWindow(vehicle, dashboard);
}

}  // namespace boleia
