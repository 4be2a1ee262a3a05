/*
 * Moves the driver along the controller's vehicle list when a button is clicked. The switch leaves
 * one vehicle, enters another and writes currentVehicle, from which the scene controller picks up
 * its vehicle in its next frame. For a short while after a switch, OnFrame leaves the buttons as
 * they are.
 */
#include "vehicle/controls/vehicle_switcher.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/controls/widget_lookup.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kSettleSeconds = 0.2f;

}  // namespace

void UI_ChangeVehiclesDrelm::OnFirstFrame() {
  ZorvSceneController* found = engine().scene.Find<ZorvSceneController>();
  if (!found) {
    LogError(
        "There must be an object with the 'ZorvSceneController' component so that vehicles can be "
        "managed.");
  }
  if (!found || found->error) return object().SetActive(false);
  controls = found;
  nextVehicle = Bind("Canvas/Default/nextVehicle", 1);
  previousVehicle = Bind("Canvas/Default/previousVehicle", -1);
  StartRoutine(YieldToCheckUI());
  EnableUI(true);
}

Button* UI_ChangeVehiclesDrelm::Bind(std::string_view path, int direction) {
  Button* button = FindWidget<Button>(object(), path);
  if (!button) return nullptr;
  // Drops earlier handlers, so one click moves by one step.
  button->onClick.Clear();
  button->onClick.Add([self = Ref(*this), direction] { self->EnableVehicle(direction); });
  return button;
}

void UI_ChangeVehiclesDrelm::OnFrame() {
  if (canCheckUI) EnableUI(controls->Driving());
}

void UI_ChangeVehiclesDrelm::EnableVehicle(int direction) {
  // A player on foot has no vehicle to switch from.
  if (!controls || controls->OnFoot()) return;
  const auto& vehicles = controls->vehicles;
  const int old = controls->currentVehicle;
  // With vehicle 1 of 0, 1 and 2 switched off, going forward from 0 lands on 2. Going forward from
  // 2 ends the loop at once and changes nothing.
  for (int next = old + direction; next >= 0 && next < std::ssize(vehicles); next += direction) {
    if (!vehicles[next] || !vehicles[next]->Active()) continue;
    controls->currentVehicle = next;
    controls->VehicleAt(old).ExitTheVehicle();
    controls->VehicleAt(next).EnterInVehicle(true);
    StartRoutine(YieldToCheckUI());
    return;
  }
}

void UI_ChangeVehiclesDrelm::EnableUI(bool enable) {
  // With fewer than two vehicles there is nowhere to switch to, so the buttons stay hidden even
  // while driving.
  const bool shown = enable && controls->vehicles.size() > 1;
  ShowWidget(nextVehicle, shown);
  ShowWidget(previousVehicle, shown);
}

Routine UI_ChangeVehiclesDrelm::YieldToCheckUI() {
  // Starting this again during the wait does not extend the first wait, which still sets the flag
  // when it ends.
  canCheckUI = false;
  co_await Seconds(kSettleSeconds);
  canCheckUI = true;
}

}  // namespace boleia
