/*
 * Drives a vehicle towards a target by writing pedal and steering inputs into its AI settings, and
 * separately moves an object round a list of points, which can serve as that target.
 */
#include "vehicle/ai/follow_target.h"

#include "engine/engine.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kPedalRate = 0.25f;      // 1/s
constexpr float kCoastingBand = 2.5f;    // km/h below the speed aimed at
constexpr float kSlowingNearby = 10;     // km/h less at one metre from the target
constexpr float kLeastDistance = 0.01f;  // m

}  // namespace

void ZorvAIFollowTargetExample::OnFirstFrame() {
  _AILogicComponent = object().Require<ZorvVehicleController>();
}

void ZorvAIFollowTargetExample::OnFrame() {
  VehicleAISettings& ai = _AILogicComponent->_AISettings;
  // Renewed each frame, since the request is cleared while the player drives; the computer can so
  // take over again afterwards.
  ai.AIIsActive = bool(_target);
  if (!_target) {
    ai._AIVerticalInput = ai._AIHorizontalInput = 0;
    return;
  }
  HoldSpeed();
  ai._AIHorizontalInput = Steer();
  ai._AIVerticalInput = logicAiVerticalInput;
}

float ZorvAIFollowTargetExample::Steer() const {
  const Vec3 toTarget = Normalized(ProjectOnPlane(_target->Position() - object().Position(), kUp));
  const Vec3 heading = ProjectOnPlane(object().Forward(), kUp);
  // The cross product points up when the target is to the right, which makes the bearing positive
  // there. With a maximum angle of 40, a bearing of 20 steers by 0.5.
  const float bearing = Angle(heading, toTarget) * Sign(Cross(heading, toTarget).y);
  return Clamp(Ratio(bearing, _AILogicComponent->_AISettings.vehicleMaxSteerAngle), -1, 1);
}

void ZorvAIFollowTargetExample::HoldSpeed() {
  const float distance = Distance(object().Position(), _target->Position());
  // With the default 38 km/h, a target 10 m off gives 37: the pedal rises below 34.5, is let go up
  // to 37 and falls towards -1 from there. At 1 m the aim is 28. The least distance prevents a
  // division by zero.
  const float speedToFollow = vehicleSpeedKMh - kSlowingNearby / std::max(distance, kLeastDistance);
  const float vehicleCurrentSpeed = _AILogicComponent->KMh;
  const float step = kPedalRate * engine().time.delta;
  if (vehicleCurrentSpeed < speedToFollow - kCoastingBand) {
    logicAiVerticalInput = MoveTowards(logicAiVerticalInput, 1, step);
  } else if (vehicleCurrentSpeed < speedToFollow) {
    logicAiVerticalInput = 0;
  } else {
    logicAiVerticalInput = MoveTowards(logicAiVerticalInput, -1, step);
  }
}

void SimpleRuteExample::OnFrame() {
  // Also keeps the remainder below from dividing by zero. The index must stay within the list, or
  // at() throws.
  if (positions.empty()) return;
  const Vec3 point = positions.at(index);
  object().SetPosition(MoveTowards(object().Position(), point, moveSpeed * engine().time.delta));
  if (Distance(object().Position(), point) < 0.1f) index = (index + 1) % positions.size();
}

}  // namespace boleia
