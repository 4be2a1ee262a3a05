/*
 * Shows a vehicle's readings as texts, pointers and lit arcs. The first frame looks up the
 * widgets; after that each frame places the panel, limits the readings and only then draws them,
 * so nothing out of range reaches a dial. Pointers move every frame, while texts wait for a timer.
 * A disabled panel is hidden and does no other work.
 */
#include "vehicle/effects/gauges.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "vehicle/controls/widget_lookup.h"
#include "vehicle/settings/drivetrain_settings.h"
#include "vehicle/settings/speedometer_settings.h"

namespace boleia {
namespace {

constexpr float kTextInterval = 0.1f;  // s: digits that change faster cannot be read
constexpr float kPanelCentre = 80;     // units above the bottom of the screen, at scale 1
constexpr float kMilesPerKilometre = 0.621371f;

}  // namespace

// -1 gives "R", 0 gives "D0" and 3 gives "D3".
std::string GearName(int gear) { return gear < 0 ? "R" : fmt::format("D{}", gear); }

void DrelmGauges::Dial::Show(float degrees, float lit) const {
  // Added to the resting angles rather than to the present ones, or the pointer would turn further
  // on each call.
  pointer->SetLocalEuler(startEulerAngles + Vec3(0, 0, degrees));
  if (arc) arc->fillAmount = lit;
}

DrelmGauges::Dial DrelmGauges::FindDial(const std::string& name) const {
  Dial dial{background->Find(name + "/pointer"), FindWidget<Image>(*background, name + "/arc")};
  // Read before the first Show, while the pointer still rests where the scene put it.
  if (dial.pointer) dial.startEulerAngles = dial.pointer->LocalEuler();
  return dial;
}

void DrelmGauges::OnFirstFrame() {
  background = object().Find("background");
  backgroundRect = background->Require<UiRect>();
  speedPointer = FindDial("speed");
  rpmPointer = FindDial("rpm");
  fuelPointer = FindDial("fuel");
  kmhText = FindWidget<Text>(*background, "kmhText");
  mphText = FindWidget<Text>(*background, "speed/mphText");
  rpmText = FindWidget<Text>(*background, "rpmText");
  gearText = FindWidget<Text>(*background, "rpm/gearText");
  damageText = FindWidget<Text>(*background, "damageText");
  autoGearsText = FindWidget<Text>(*background, "rpm/autoGearsText");
  handBrakeUI = background->Find("handBrake");
  engineUI = background->Find("engine");
}

void DrelmGauges::OnFrame() {
  background->SetActive(enabledGauge);
  if (!enabledGauge) return;
  Place();
  LimitReadings();
  timer += engine().time.delta;
  // Checked once a frame, so the real interval is a little longer: frames of 0.04 s write on every
  // third one, after 0.12 s.
  if (timer > kTextInterval) {
    timer = 0;
    WriteTexts();
  }
  handBrakeUI->SetActive(handBrakeTrue);
  engineUI->SetActive(vehiclePercentDamage > 0.5f);
  speedPointer.Show(vehiclePercentkmh * -kDialSweep, vehiclePercentkmh);
  rpmPointer.Show(vehiclePercentrpm * -kDialSweep, vehiclePercentrpm);
  // The reading is fuel used, so the arc is turned round to show what is left: 0.25 used lights
  // 0.75 of it.
  fuelPointer.Show(vehiclePercentFuel * kFuelSweep, 1 - vehiclePercentFuel);
}

// An offset of -0.25 puts the panel a quarter of the way across the screen. Its height grows with
// the scale, 120 units at 1.5, so that a larger panel isn't pushed off the bottom edge.
void DrelmGauges::Place() {
  uiScaler = Clamp(uiScaler, 0.5f, 1.5f);
  if (background->LocalScale().x != uiScaler) background->SetLocalScale({uiScaler, uiScaler, 1});
  Anchoring& anchoring = backgroundRect->anchoring;
  anchoring.anchorMin = anchoring.anchorMax = {uiOffset + 0.5f, 0};
  anchoring.offset = {0, kPanelCentre * uiScaler};
}

// Writes the limited values back into the public fields, so whoever reads them afterwards sees
// those.
void DrelmGauges::LimitReadings() {
  vehicleKmh = std::clamp(vehicleKmh, 0, 420);
  vehicleCurrentRpm = std::clamp(vehicleCurrentRpm, 0, 9000);
  vehicleCurrentGear = std::clamp(vehicleCurrentGear, -1, kMostGears);
  for (float* share :
       {&vehiclePercentDamage, &vehiclePercentFuel, &vehiclePercentkmh, &vehiclePercentrpm}) {
    *share = Clamp01(*share);
  }
}

void DrelmGauges::WriteTexts() const {
  kmhText->text = fmt::format("{} km/h", vehicleKmh);
  // The cast cuts off the fraction: 100 km/h is 62.1 mph and shows 62.
  mphText->text = std::to_string(static_cast<int>(vehicleKmh * kMilesPerKilometre));
  rpmText->text = fmt::format("{} rpm", vehicleCurrentRpm);
  gearText->text = GearName(vehicleCurrentGear);
  damageText->text = fmt::format("Dano: {}%", static_cast<int>(vehiclePercentDamage * 100));
  ShowWidget(damageText, enableDamageText);
  ShowWidget(autoGearsText, autoGears);
}

}  // namespace boleia
