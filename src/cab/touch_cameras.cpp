/*
 * Turns touches into the movement of three kinds of camera. The orbit first works out which
 * fingers count, changes its wanted yaw, height or distance in OnFrame, and eases towards them in
 * OnAfterFrame. The driver's head follows either the steering or one finger, and the free camera
 * adds up turns and steps directly. Fingers are followed by id, because their place in the list
 * can change.
 */
#include "cab/touch_cameras.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kZoomPerPixel = 0.007f, kMaxDistance = 20;  // m

// With more fingers than two, none is taken up or let go.
std::span<const Touch> OneOrTwoTouches(const Engine& engine) {
  const std::span<const Touch> touches = engine.input.Touches();
  return touches.size() <= 2 ? touches : std::span<const Touch>();
}

bool BeganOnView(const Engine& engine, const Touch& touch) {
  return touch.phase == Touch::Phase::Began && !engine.ui.BeganOnInterface(touch.id);
}

Vec2 MovementOf(const Engine& engine, int finger) {
  const std::span<const Touch> touches = engine.input.Touches();
  const auto touch = std::ranges::find(touches, finger, &Touch::id);
  return touch == touches.end() ? Vec2(0) : touch->delta;
}

}  // namespace

void TouchOrbit::Face(float yaw) {
  // The wanted yaw is set along with the pose; otherwise OnAfterFrame would turn the camera back
  // to the old one.
  NovaYRot = yaw;
  const Vec3 back = AngleAxis(yaw, kUp) * -kForward * distance + kUp * height;
  object().SetPose({car->Position() + back, LookRotation(-back)});
}

void TouchOrbit::TrackFingers() {
  for (const Touch& touch : OneOrTwoTouches(engine())) {
    if (BeganOnView(engine(), touch)) {
      // A finger that lands while another already turns the camera makes it a zoom; the first one
      // keeps DedoAtual.
      ZoomPermitido = RotPermitida;
      if (!std::exchange(RotPermitida, true)) DedoAtual = touch.id;
    }
    if (touch.Lifted()) {
      ZoomPermitido = false;
      if (touch.id == DedoAtual) RotPermitida = false;
    }
  }
}

void TouchOrbit::OnFrame() {
  TrackFingers();
  if (ZoomPermitido) {
    const std::span<const Touch> touches = engine().input.Touches();
    // The flag can outlast the pair: TrackFingers ignores three touches, so a zoom may still be on
    // with a number that has no single gap.
    if (touches.size() != 2) return;
    const Vec2 gap = touches[0].position - touches[1].position;
    // Taking back both movements gives the gap of the last frame. Fingers that close from 300 to
    // 200 pixels give 100, which moves the camera 0.7 m away.
    const float closed = Length(gap - touches[0].delta + touches[1].delta) - Length(gap);
    distance = Clamp(distance + closed * kZoomPerPixel, minDistance, kMaxDistance);
  } else if (RotPermitida) {
    const Vec2 drag = MovementOf(engine(), DedoAtual) * engine().time.delta;
    // With a negative divisor an upward drag lowers the camera: 0.6 over -3 is -0.2 m.
    height = Clamp(height + drag.y / heightDivisor_, -1, 15);
    NovaYRot += drag.x * yawSpeed_;
  }
}

void TouchOrbit::OnAfterFrame() {
  const float delta = engine().time.delta;
  const Vec3 target = car->Position();
  const float yaw = LerpAngle(object().WorldEuler().y, NovaYRot, rotationDamping * delta);
  Vec3 position = target - AngleAxis(yaw, kUp) * kForward * distance;
  // The height eases from the camera's present one, while a new distance counts at once.
  position.y = Lerp(object().Position().y, target.y + height, heightDamping * delta);
  object().SetPose({position, LookRotation(target - position)});
}

void CameraInt::OnFrame() {
  const float delta = engine().time.delta;
  Vec3 position = object().LocalPosition();
  // Measured from the starting place, so that the lean does not add up from frame to frame.
  position.z = PosZInicial - QuantidadeZ * Controller->verticalInput;
  if (AutoRotation) {
    // The head aims at twice the wheel's angle: 15 degrees of steering lead it towards 30.
    RotY = Lerp(RotY, WheelRotAux->steerAngle * 2, 2 * delta);
  } else {
    if (Truck) AddFilters();
    FollowFinger(delta);
  }
  const Vec3 angles = object().LocalEuler();
  object().SetLocalPose({position, Euler(angles.x, RotY, angles.z)});
}

void CameraInt::AddFilters() const {
  Object& ears = Truck->object();
  // Called every frame without AutoRotation, so each filter is added only where there is none.
  if (!ears.Get<AudioLowPassFilter>()) ears.Add<AudioLowPassFilter>().cutoffFrequency = 2500;
  if (!ears.Get<AudioDistortionFilter>()) ears.Add<AudioDistortionFilter>().level = 0.1f;
}

void CameraInt::FollowFinger(float delta) {
  for (const Touch& touch : OneOrTwoTouches(engine())) {
    // The first finger keeps the head until it is lifted; a second one is not taken up meanwhile.
    if (!CurrentFinger && BeganOnView(engine(), touch)) CurrentFinger = touch.id;
    if (touch.Lifted() && CurrentFinger == touch.id) CurrentFinger.reset();
  }
  if (CurrentFinger) {
    Back = false;
    CurrentTime = 0;
    RotY = Clamp(RotY + MovementOf(engine(), *CurrentFinger).x * 1.7f * delta, -35, 50);
    return;
  }
  if (!Back) CurrentTime += delta;
  // The clock stops once the wait is over, so this stays true until the next drag sets the time to
  // 0.
  Back = CurrentTime >= TimeToBack;
  if (Back) RotY = Lerp(RotY, 0, delta);
}

void CameraLivre::OnFrame() {
  for (const Touch& touch : engine().input.Touches()) {
    // Every moving finger turns the camera, so the turns of two add up.
    if (touch.phase != Touch::Phase::Moved || engine().ui.BeganOnInterface(touch.id)) continue;
    const Vec2 turn = touch.delta * (SensibilidadeGiro * engine().time.delta);
    object().SetRotation(Euler(object().WorldEuler() + Vec3(-turn.y, turn.x, 0)));
  }
  object().Translate(step_);
}

}  // namespace boleia
