/*
 * Simulates a wheel that meets the ground through a single ray. Land turns the ray's hit into a
 * suspension extension and ground directions, Prepare sets up the rows for spring, bump stop and
 * tyre, Iterate solves them in each pass, and Finish derives slip, force and roll. The tyre's grip
 * is limited by the load that spring and bump stop carry, so these are solved first. Slip from one
 * step picks the point on the friction curve for the next. ShareLoad sets the sprung mass that
 * Land turns into weight.
 */
#include "engine/physics/internal/wheel.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace boleia {
namespace {

constexpr float kLeastSlipSpeed = 2;     // m/s; slip is measured against no less
constexpr float kStandingSpeed = 0.1f;   // m/s
constexpr float kRecovery = 0.2f;        // of drift or of bump stop depth, each step
constexpr float kFastestBump = 1;        // m/s at which the bump stop lifts the body
constexpr float kSteepestGround = 0.3f;  // cosine; anything steeper is a wall

}  // namespace

void Wheel::Attach(Body* to) {
  if (to && to == body) return;
  if (body) {
    std::erase(body->wheels, this);
    body->Wake();
  }
  body = nullptr;
  // With nothing found, Land does not read the mount, so it can run while there is no body.
  Land({}, 0);
  previousExtension = extension = Travel() * owner.suspensionSpring.targetPosition;
  body = to;
  if (!body) return;
  body->wheels.push_back(this);
  body->Wake();
}

bool Wheel::Idle() const { return owner.motorTorque == 0 && std::abs(spin) < kStandingSpeed; }

void Wheel::CheckInputs() {
  // Infinite brake torque is allowed and simply locks the wheel; only NaN is refused there.
  if (std::isfinite(owner.motorTorque + owner.steerAngle) && !std::isnan(owner.brakeTorque)) return;
  owner.motorTorque = owner.steerAngle = owner.brakeTorque = 0;
  owner.Guarded([] { throw SceneError("was given a torque or an angle that is not a number"); });
}

bool Wheel::Disturbed() {
  const std::array settings{owner.motorTorque,
                            owner.brakeTorque,
                            Radius(),
                            Travel(),
                            owner.suspensionSpring.spring,
                            owner.suspensionSpring.targetPosition};
  const Shape* under = hit.collider ? &Shape::Of(*hit.collider) : nullptr;
  const bool groundGone = grounded && (!under || !under->leaf || (under->roams && under->stirred));
  // The exchange comes first so that the new settings are stored even when the ground has gone.
  // The other way round, a change could be reported twice.
  return std::exchange(lastSettings_, settings) != settings || groundGone;
}

int Wheel::Passes() const { return Length(body->velocity) < passSpeed ? passesBelow : passesAbove; }

Sweep Wheel::Ray() const {
  const Pose mount = Mount();
  const Vec3 up = mount.rotation * kUp;
  return {mount.position + up * Radius(), -up, 2 * Radius() + Travel()};
}

void Wheel::Land(const std::optional<ShapeHit>& found, float gravity) {
  previousExtension = extension;
  const Vec3 normal = found ? Inverse(Mount().rotation) * found->normal : Vec3(0);
  // The normal is in the wheel's own space, so steepness is measured from the suspension's axis
  // and not from the world's vertical.
  grounded = normal.y > kSteepestGround;
  ground = grounded ? found->shape->body : nullptr;
  if (!grounded) {
    extension = Travel();
    hit = {};
    // Impulses are first guesses for the next step, and those from before a jump must not act on
    // landing.
    spring_.impulse = bumpStop_.impulse = 0;
    forward_ = sideways_ = {};
    return;
  }
  // The ray starts one radius above the mount. With a radius of 0.3 and a hit at 0.7, the hub
  // hangs 0.7 - 0.6 = 0.1 below it.
  extension = found->distance - 2 * Radius();
  weight_ = sprungMass * gravity;
  hit.point = -kUp * (extension + Radius());
  hit.normal = normal;
  hit.forwardDir = Normalized(Cross(AngleAxis(owner.steerAngle, kUp) * kRight, normal));
  hit.sidewaysDir = Cross(normal, hit.forwardDir);
  if (hit.collider != found->collider) hit.collider = found->collider;
}

void Wheel::Hold() {
  previousExtension = extension;
  previousRoll = roll;
  spin = 0;
}

void Wheel::Prepare(ImpulseSolver& solver, float seconds) {
  const float bare = 0.5f * std::max(owner.mass, 0.01f) * Radius() * Radius();
  momentum_ = bare * spin + owner.motorTorque * seconds;
  // Damping is added to the inertia, so it slows the spin but cannot reverse it, however strong it
  // is.
  inertia_ = bare + owner.wheelDampingRate * seconds;
  brakeImpulse_ = std::abs(owner.brakeTorque) * seconds;
  if (!grounded) {
    spin = MoveTowards(momentum_, 0, brakeImpulse_) / inertia_;
    return;
  }

  const Pose mount = Mount();
  const ImpulseRow::Ends ends{solver.StateOf(body), solver.StateOf(ground)};
  const Vec3 contact = mount * hit.point, normal = mount.rotation * hit.normal;
  const SuspensionSpring& suspension = owner.suspensionSpring;
  const float squeeze = Travel() * suspension.targetPosition - std::max(extension, 0.0f);
  // The weight is part of the push, so the wheel rests at its target position whatever the
  // spring's stiffness. With travel 0.2, target 0.5 and extension 0.06, the spring adds its force
  // for 0.04 m of squeeze.
  springPush_ = (weight_ + suspension.spring * squeeze) * seconds;
  springResistance_ = (suspension.spring * seconds + suspension.damper) * seconds;
  // Above the stop this is negative, the speed at which the gap would just close in this step:
  // 0.05 m in 0.02 s allows 2.5 m/s downwards. Past the stop by 0.02 m, it asks for 0.2 m/s
  // upwards.
  bumpSpeed_ = std::min(-extension / seconds * (extension < 0 ? kRecovery : 1), kFastestBump);
  spring_.Along(ends, normal, contact);
  bumpStop_.Along(ends, normal, contact);

  // Raising the point at which grip acts shortens its lever on the body, which then rolls and
  // pitches less.
  const Vec3 gripPoint = mount * (hit.point + kUp * owner.forceAppPointDistance);
  const Vec3 ahead = mount.rotation * hit.forwardDir;
  const Vec3 travel = body->VelocityAt(contact) - (ground ? ground->VelocityAt(contact) : Vec3(0));
  const float groundSpeed = std::abs(Dot(travel, ahead));
  forward_.Prepare(owner.forwardFriction, hit.forwardSlip, groundSpeed, seconds);
  sideways_.Prepare(owner.sidewaysFriction, hit.sidewaysSlip, groundSpeed, seconds);
  forward_.row.Along(ends, ahead, gripPoint);
  sideways_.row.Along(ends, mount.rotation * hit.sidewaysDir, gripPoint);
}

void Wheel::Iterate() {
  if (!grounded) return;
  spring_.Spring(springPush_, springResistance_, 0, kInfinity);
  bumpStop_.Reach(bumpSpeed_, 0, kInfinity);
  SolveSpin();
  sideways_.row.SetImpulse(sideways_.Answer(sideways_.row.SpeedUnaided(), 0, Load()));
}

// Tyre and brake together: the wheel is taken as locked, and let go if the brake cannot hold it.
void Wheel::SolveSpin() {
  const float radius = Radius(), speed = forward_.row.SpeedUnaided();
  const float lockedGrip = forward_.Answer(speed, 0, Load());
  // The turning impulse that the brake must supply to keep the wheel still. With momentum 5,
  // radius 0.3 and grip 10 it is 2, so a brake impulse of 3 holds and one of 1 does not.
  const float toHold = momentum_ - radius * lockedGrip;
  if (std::abs(toHold) <= brakeImpulse_) {
    spin = 0;
    return forward_.row.SetImpulse(lockedGrip);
  }
  const float freeSpin = (momentum_ - Sign(toHold) * brakeImpulse_) / inertia_;
  // The tyre's impulse also changes the spin, and the extra response accounts for that.
  const float grip = forward_.Answer(speed - freeSpin * radius, radius * radius / inertia_, Load());
  spin = freeSpin - radius * grip / inertia_;
  forward_.row.SetImpulse(grip);
}

void Wheel::Finish(float seconds) {
  // Only the previous roll is wrapped. The new one may pass a full turn, so the difference between
  // them stays the true rotation.
  previousRoll = Repeat(roll, 2 * kPi);
  roll = previousRoll + spin * seconds;
  if (!grounded) return;

  const float ahead = forward_.row.Speed(), aside = sideways_.row.Speed();
  const float slide = ahead - spin * Radius();
  // The floor keeps slip finite near standstill: sliding at 0.1 m/s while rolling at 0.5 gives
  // 0.05.
  const float against = std::max(std::abs(ahead), kLeastSlipSpeed);
  hit.force = Load() / seconds;
  hit.forwardSlip = -slide / against;
  hit.sidewaysSlip = aside / against;
  const bool standing = Length(Vec2(ahead, aside)) < kStandingSpeed;
  forward_.Finish(slide, standing, Load(), seconds);
  sideways_.Finish(aside, standing, Load(), seconds);
  // The body is about to move; the hub stays on the ground.
  extension += spring_.Speed() * seconds;
  hit.point = -kUp * (extension + Radius());
}

void Wheel::Grip::Prepare(const WheelFrictionCurve& curve, float slip, float groundSpeed,
                          float seconds) {
  const float peak = std::max(curve.extremumSlip, 1e-3f);
  const float rising = Clamp(std::abs(slip), 0.01f * peak, peak);
  // Treats the curve as a straight line up to the current slip. At 20 m/s, a slip of 0.1 that
  // grips with 0.5 of the load gives 20 * 0.1 / 0.5 = 4 m/s. At rest it is zero and the tyre holds
  // stiffly.
  softness = Ratio(groundSpeed * rising, curve.Evaluate(rising));
  limit = std::max(curve.Evaluate(std::max(std::abs(slip), peak)), 0.0f);
  driftSpeed = drift * kRecovery / seconds;
}

float Wheel::Grip::Answer(float slideSpeed, float extraResponse, float load) const {
  // Solves for the grip at which the speed left after the impulse is just what the softness
  // allows, so one evaluation suffices without overshoot.
  const float yielding = (row.Response() + extraResponse) * load + softness;
  return load * Clamp(Ratio(-(slideSpeed + driftSpeed), yielding), -limit, limit);
}

void Wheel::Grip::Finish(float slideSpeed, bool standing, float load, float seconds) {
  // Drift builds up only while the tyre stands and grips below its limit. Prepare feeds it back as
  // a speed, which keeps a parked vehicle from creeping downhill.
  const bool holding = standing && std::abs(row.impulse) < 0.999f * limit * load;
  drift = holding ? drift + slideSpeed * seconds : 0;
}

// The least-norm split that balances the weight and both its moments.
float ShareLoad(const Body& body, PointMass load, std::optional<Vec2> kingpin) {
  const auto eachSupport = [&](auto&& visit) {
    for (const Wheel* wheel : body.wheels) visit(Flat(wheel->local.position));
    if (kingpin) visit(*kingpin);
  };
  const float count = body.wheels.size() + kingpin.has_value();
  Vec2 mean;
  eachSupport([&](Vec2 at) { mean += at / count; });
  glm::mat2 spread(1e-3f);  // keeps a single axle solvable
  eachSupport([&](Vec2 at) { spread += glm::outerProduct(at - mean, at - mean); });
  // The lean tilts the equal shares towards the load. With supports at 0 and 3 m and the load at 1
  // m, the mean is 1.5 and the shares come to about 2/3 and 1/3.
  const Vec2 lean = glm::inverse(spread) * (load.at - mean);

  // A support cannot pull.
  const auto share = [&](Vec2 at) { return std::max(1 / count + Dot(lean, at - mean), 0.0f); };
  float total = 0;
  eachSupport([&](Vec2 at) { total += share(at); });
  // Cutting negative shares to zero can raise the total above one, so the shares are rescaled to
  // carry exactly the load's mass.
  const float unit = Ratio(load.mass, total);
  for (Wheel* wheel : body.wheels) wheel->sprungMass = unit * share(Flat(wheel->local.position));
  return kingpin ? unit * share(*kingpin) : 0;
}

}  // namespace boleia
