// The scene controller's say in who sits where: at the start, and as the player gets in and out.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kDoorClearance = 0.4f;  // m
constexpr float kClimbOutHeight = 3;    // m, when every door is blocked
constexpr float kLockSeconds = 0.7f;    // between getting in and out
constexpr float kPromptPeriod = 0.2f;   // s
constexpr int kNoVehicle = -1;

}  // namespace

void ZorvSceneController::StartWithVehicles() {
  int starting = kNoVehicle;
  for (int i = 0; i < std::ssize(vehicles); ++i) {
    // Every vehicle is emptied and switched off first, so that only the one chosen below can end
    // up occupied and running.
    VehicleAt(i)._vehicleState = ZorvVehicleController::ControlState::isNull;
    VehicleAt(i).theEngineIsRunning = false;
    // If several vehicles share the name, the last of them wins.
    if (vehicles[i]->name == startingVehicleName) starting = i;
  }
  if (starting == kNoVehicle) {
    LogWarning(
        "The name entered in the variable 'Starting Vehicle Name' does not match any vehicles "
        "present in the scene, so the first vehicle of the list will be designated as initial.");
  }
  // Turns the -1 of kNoVehicle into 0, the first vehicle.
  currentVehicle = std::max(starting, 0);
  vehicleCode = VehicleAt(currentVehicle);

  if (_StartingMode == StartMode::StartInThePlayer) {
    if (player) return;
    // The change is stored, so later readers of the mode also see a start in the vehicle when
    // there is no player object.
    _StartingMode = StartMode::StartInTheVehicle;
  }
  StartDriven(_StartingMode == StartMode::StartInTheVehicle);
}

void ZorvSceneController::SetUpFirstVehicleOnRunTime() {
  vehicleCode = VehicleAt(0);
  switch (_StartingMode) {
    case StartMode::StartInThePlayer:
      return vehicleCode->ExitTheVehicle();
    case StartMode::StartInTheVehicle:
      if (!OnFoot()) StartDriven(true);
      return;
    case StartMode::AIInControl:
      return StartDriven(false);
  }
}

void ZorvSceneController::StartDriven(bool byPlayer) {
  if (byPlayer && player) player->SetActive(false);
  vehicleCode->EnterInVehicle(byPlayer);
  // Comes after EnterInVehicle so that startOn has the last word on whether the engine runs.
  vehicleCode->theEngineIsRunning = vehicleCode->_vehicleSettings.startOn;
}

// A key pressed during the lock is lost; the button's request waits for it to end.
void ZorvSceneController::EnterOrLeave() {
  const CommandBinding& binding = controls[Command::enterEndExit];
  const bool asked = enterAndExitBoolMobile || engine().input.KeyPressed(binding.key);
  if (!asked || blockedInteraction || !player || !binding.enable_Input_key) return;
  if (vehicles.size() == 1 && !vehicleCode->object().Active()) return;
  // Cleared once the request is acted on, even if Enter then finds no vehicle in reach; otherwise
  // the press would take effect later, on walking up to one.
  enterAndExitBoolMobile = false;
  Driving() ? Leave() : Enter();
}

void ZorvSceneController::Enter() {
  const int nearest = VehicleWithinReach();
  // Returns before the lock starts, so a failed try can be repeated at once.
  if (nearest == kNoVehicle) return;
  currentVehicle = nearest;
  VehicleAt(nearest).EnterInVehicle(true);
  player->SetActive(false);
  StartRoutine(WaitToInteract());
}

void ZorvSceneController::Leave() {
  vehicleCode->ExitTheVehicle();
  const auto& doors = vehicleCode->doorPosition;
  // Takes the first free door in list order, not the one with most room, so the order of
  // doorPosition sets the preference.
  const auto free = std::ranges::find_if(
      doors, [this](const Ref<Object>& door) { return !CheckObstacles(*door); });
  // With every door blocked, the player comes out 3 m above the first one. At least one door is
  // needed, as at(0) throws on an empty list.
  const Vec3 place =
      free != doors.end() ? (*free)->Position() : doors.at(0)->Position() + kUp * kClimbOutHeight;
  // Only the vehicle's yaw is passed on, so the player stands upright even beside a tilted
  // vehicle. The pose is set before the player is activated, who would otherwise appear at the old
  // place first.
  player->SetPose({place, AngleAxis(YawOf(vehicleCode->object().Forward()), kUp)});
  player->SetActive(true);
  StartRoutine(WaitToInteract());
}

// The one with the nearest door.
int ZorvSceneController::VehicleWithinReach() const {
  int nearest = kNoVehicle;
  // Serves both as the reach and as the best distance so far. With a minDistance of 3, doors at
  // 2.5, 1.8 and 1.8 give the first at 1.8, and a door at exactly 3 is out of reach.
  float least = minDistance;
  for (int i = 0; i < std::ssize(vehicles); ++i) {
    if (!VehicleAt(i).Running()) continue;
    for (const Ref<Object>& door : VehicleAt(i).doorPosition) {
      // A missing door counts as infinitely far, so it is passed over.
      const float distance = door ? Distance(door->Position(), player->Position()) : kInfinity;
      if (distance >= least) continue;
      least = distance;
      nearest = i;
    }
  }
  return nearest;
}

bool ZorvSceneController::CheckObstacles(const Object& vehicleDoor) const {
  return !engine().physics.OverlapSphere(vehicleDoor.Position(), kDoorClearance).empty();
}

// Started after each successful Enter or Leave, so that one long or doubled press does not undo
// what it has just done.
Routine ZorvSceneController::WaitToInteract() {
  blockedInteraction = true;
  co_await Seconds(kLockSeconds);
  blockedInteraction = false;
}

Routine ZorvSceneController::WaitToCheckDistance(bool isInsideTheCar) {
  // Stays true until the wait is over, so the flag tells that a check is under way. The search
  // through all the doors happens once, at the start, and not at all for someone inside.
  enterAndExitTextBool = true;
  const bool interactBool = !isInsideTheCar && VehicleWithinReach() != kNoVehicle;
  if (enterOrExitVehicleText) {
    enterOrExitVehicleText->SetEnabled(interactBool && pressKeyUI && !UsesTouch());
  }
  co_await Seconds(kPromptPeriod);
  enterAndExitTextBool = false;
}

}  // namespace boleia
