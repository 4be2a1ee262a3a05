/*
 * Holds a truck still in the workshop, circles a camera round it, and keeps its lamps,
 * ground-level part and height sliders in step with it. The components work separately and meet
 * only in the truck's state. Most act after the frame, reading what the frame has left, while the
 * chocks act on physics steps.
 */
#include "workshop/bay.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/light.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"
#include "workshop/oficina.h"

namespace boleia {
namespace {

constexpr float kOpeningYaw = 218, kOpeningPitch = 7, kHighestPitch = 24;
constexpr float kDragTurn = 220;  // degrees for a drag as long as the screen is tall
constexpr float kSwingRate = 7;   // 1/s
constexpr float kClosestZoom = 0.5f;
constexpr float kBeamTint = 0.7f;

}  // namespace

void Chocks::OnEnable() {
  // The controls go off before the inputs are cleared; otherwise they could write new ones, and
  // the last throttle would stay in force.
  controls->SetEnabled(false);
  truck->verticalInput = truck->horizontalInput = 0;
}

void Chocks::OnPhysicsStep() {
  RigidBody& body = truck->object().Require<RigidBody>();
  // Keeps vertical speed and drops the rest: (3, -0.2, 5) becomes (0, -0.2, 0). The next line
  // drops turning about the vertical but leaves pitch and roll, so the springs can still settle.
  body.SetVelocity(Project(body.Velocity(), kUp));
  body.SetAngularVelocity(ProjectOnPlane(body.AngularVelocity(), kUp));
}

void Chocks::OnDisable() {
  // The controls may already be gone when the scene is torn down.
  if (controls) controls->SetEnabled(true);
}

void OrbitCamera::OnEnable() {
  wantedYaw_ = kOpeningYaw;
  // Starts 40 degrees off the wanted heading, so the camera swings into place on opening.
  yaw_ = kOpeningYaw + 40;
  pitch_ = kOpeningPitch;
  zoom_ = 1;
}

void OrbitCamera::FollowFingers() {
  const Engine& game = engine();
  for (const Touch& touch : game.input.Touches()) {
    // Judged by where the touch began, so a slider drag that strays off the menu does not turn the
    // camera.
    if (game.ui.BeganOnInterface(touch.id)) continue;
    // Scaled by screen height, so a drag of half the height turns 110 degrees at any resolution.
    const Vec2 turn = touch.delta * (kDragTurn / game.screen.y);
    wantedYaw_ += turn.x;
    pitch_ = Clamp(pitch_ - turn.y * 0.3f, 0, kHighestPitch);
  }
  if (!engine().ui.IsOverInterface(game.input.MousePosition())) {
    zoom_ = Clamp(zoom_ - game.input.RawAxis("Mouse ScrollWheel"), kClosestZoom, 1);
  }
}

void OrbitCamera::OnAfterFrame() {
  FollowFingers();
  yaw_ = Lerp(yaw_, wantedYaw_, kSwingRate * engine().time.delta);
  Camera& camera = object().Require<Camera>();
  // The width left of the menu, in screen heights: aspect 1.78 with a menu of 0.6 leaves 1.18. The
  // menu must be narrower than the screen.
  const float freeWidth = camera.Aspect() - menuWidth;
  // Makes the radius fit the free width: 4 m at 10 m with width 1.18 gives 0.4 / 1.18 = 0.339, a
  // field of view of about 37 degrees. Past 1.3 the cap stops the view from narrowing further,
  // which would cut the truck off above and below.
  const float halfHeight = zoom_ * radius / distance / std::min(freeWidth, 1.3f);
  camera.fieldOfView = 2 * Degrees(std::atan(halfHeight));
  // A shift of the lens, where turning aside would stretch the truck.
  Mat4 shift(1);
  shift[3].x = -menuWidth / camera.Aspect();
  // Cleared first so that the matrix below is built from the new field of view, not from last
  // frame's shifted one, which would add up the shifts.
  camera.customProjection.reset();
  camera.customProjection = shift * camera.ProjectionMatrix();

  const Quat towards = Euler(pitch_, YawOf(truck->Forward()) + yaw_, 0);
  object().SetPose({truck->TransformPoint(focus) - towards * kForward * distance, towards});
}

void ColoredLamps::OnFirstFrame() { cabLight->color = chosen->color; }

void ColoredLamps::OnAfterFrame() {
  const bool lit = truck->lowLightOn || truck->highLightOn;
  shown->SetActive(chosen->color != kWhite && (lit || workshop->Active()));
  // The tint is redone only when the choice changes, but the line above must run every frame
  // because the lamps and the workshop can change at any time.
  if (color_ == chosen->color) return;
  color_ = chosen->color;
  const MainLightClass& lamps = truck->_lights.mainLights;
  // Goes 70% of the way from white, so a channel at 0 still passes 0.3 of the lamp's own colour.
  const Color beam = lamps.color * Lerp(kWhite, color_, kBeamTint);
  for (const Ref<Light>& light : lamps.lights) light->color = beam;
  for (const Ref<Object>& lens : {lamps.meshesLightOn_low, lamps.meshesLightOn_high}) {
    // Lenses of lamps that are off may be inactive, and must be tinted too.
    lens->GetInChildren<LampGlow>(Search::IncludeInactive)->color = beam;
  }
}

void KeptOnTheGround::OnAfterFrame() {
  // The mean lowest point of an axle's wheels in the parent's space. Each axle needs at least one
  // wheel.
  const auto under = [this](const std::vector<Ref<WheelCollider>>& wheels) {
    Vec3 sum{0};
    for (const Ref<WheelCollider>& wheel : wheels) {
      sum += object().Parent()->InverseTransformPoint(wheel->WorldPose().position) -
             kUp * wheel->radius;
    }
    return sum / static_cast<float>(wheels.size());
  };
  const Vec3 front = under(wheelsOf->RodasFrente), rear = under(wheelsOf->RodasTras);
  const float slope = (front.y - rear.y) / (front.z - rear.z);
  // Lies on the line through both axles. With the front at height -1.0, z 2 and the rear at -1.2,
  // z -2, the slope is 0.05 and the height at z 0 is -1.1.
  object().SetLocalPose({kUp * (front.y - slope * front.z), LookRotation({0, slope, 1})});
}

void HeightSwitchLink::OnFrame() {
  const SuspensionAdjustmentClass& suspension = truck->_suspension;
  // Sliders move only when the switch has been used; setting them every frame would undo what the
  // player does with them.
  if (index_ == suspension.indexCustomSuspensionHeight) return;
  index_ = suspension.indexCustomSuspensionHeight;
  for (const Ref<Slider>& slider : sliders) slider->Set(suspension.vehicleCustomHeights.at(index_));
}

}  // namespace boleia
