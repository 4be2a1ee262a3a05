/*
 * Flies a camera over the map and pulls the world back when it strays. Each frame the look adds
 * mouse movement to running angles, averages them, and turns the starting rotation by the result.
 */
#include "gps/free_flight.h"

#include <numeric>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

namespace boleia {
namespace {

constexpr float kFlightSpeed = 15;  // m/s

}  // namespace

void FloatingOrigin::OnPhysicsStep() {
  // The whole offset is taken off, not just the excess: 6 m out with a threshold of 5 shifts by 6.
  const Vec3 shift = Raised(Flat(object().Position()), 0);
  if (Length(shift) <= threshold) return;
  for (const Ref<Object>& moved : objects) moved->SetPosition(moved->Position() - shift);
}

void SmoothMouseLook::OnFirstFrame() {
  rb = object().Get<RigidBody>();
  if (rb) rb->freezeRotation = true;
  originalRotation = object().LocalRotation();
}

void SmoothMouseLook::OnFrame() {
  const Input& input = engine().input;
  if (input.Axis("Vertical") > 0) object().Translate(kForward * kFlightSpeed * engine().time.delta);
  // Starting from the original rotation each frame keeps rounding errors from building up.
  Quat rotation = originalRotation;
  if (axes != RotationAxes::MouseY) {
    rotationX += input.Axis("Mouse X") * sensitivityX;
    rotAverageX = Clamp(Average(rotArrayX, rotationX), minimumX, maximumX);
    rotation *= AngleAxis(rotAverageX, kUp);
  }
  if (axes != RotationAxes::MouseX) {
    rotationY += input.Axis("Mouse Y") * sensitivityY;
    rotAverageY = Clamp(Average(rotArrayY, rotationY), minimumY, maximumY);
    rotation *= AngleAxis(rotAverageY, -kRight);
  }
  object().SetLocalRotation(rotation);
}

// Within a full turn either way.
float SmoothMouseLook::Average(std::deque<float>& recent, float latest) const {
  recent.push_back(latest);
  // At 20 the window settles at 19 values. One always stays, so the division is never by zero.
  if (recent.size() >= frameCounter && recent.size() > 1) recent.pop_front();
  return std::fmod(std::accumulate(recent.begin(), recent.end(), 0.0f) / recent.size(), 360.0f);
}

}  // namespace boleia
