/*
 * Derives a figure's pose and heading from how far its object has moved since the last frame, so
 * whatever moves it need not know about the animation. Separately, `BoardingPoint` shifts a
 * passenger's goal between kerb and door.
 */
#include "road/figures.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Movement made while disabled must not count as one huge step.
void Gait::OnEnable() { last_ = object().Position(); }

void Gait::OnAfterFrame() {
  constexpr float kTwoPaces = 1.45f, kTurnRate = 8;
  const float delta = engine().time.delta;
  // Leaves before `last_` changes, so movement during a pause counts in the next running frame.
  if (delta == 0) return;
  const Vec3 moved = object().Position() - last_;
  last_ += moved;
  const float step = Length(Flat(moved));
  // Below a millimetre a second the figure counts as standing, which selects pose 0 and stops the
  // turning.
  walked_ = step > 1e-3f * delta ? Repeat(walked_ + step, kTwoPaces) : 0;
  // With 8 poses, 0.5 m gives 2.76 and so pose 2. The remainder guards against rounding up to the
  // size; `poses` must not be empty.
  const auto& pose = poses[static_cast<size_t>(walked_ / kTwoPaces * poses.size()) % poses.size()];
  if (pose != figure->mesh()) figure->SetMesh(pose);
  const Quat facing = AngleAxis(YawOf(moved), kUp);
  if (walked_ > 0) object().SetRotation(Slerp(object().Rotation(), facing, kTurnRate * delta));
}

void BoardingPoint::OnFrame() {
  constexpr float kWillWalk = 16, kStandingKmh = 2;
  const Vec3 kerb = object().Parent()->Position();
  const bool open = coach->KMh < kStandingKmh && Distance(door->Position(), kerb) < kWillWalk;
  // The collider's state serves as memory: the point returns to the kerb once on closing, then is
  // left alone.
  if (!open && !step->Enabled()) return;
  step->SetEnabled(open);
  object().SetPosition(open ? door->Position() : kerb);
}

}  // namespace boleia
