/*
 * Moves one car's body, wheels and lamps each step, in one of two directions of control. While the
 * rigid body is kinematic, Follow puts it at the driver's pose; once a heavy collision has let it
 * loose, physics moves it and Tumble writes the result back into the driver. Settled tells when a
 * wreck has come to rest, and Resume makes it kinematic again, keeping its offset from the
 * driver's pose for Follow to wear away.
 */
#include "traffic/traffic_car.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"

namespace boleia {
namespace {

using traffic::Driver;

constexpr float kLightestKnock = 300;  // kg: a walker or a cone moves no car
constexpr float kFastestRise = 1.5f;   // m/s
constexpr float kShockSeconds = 4;
constexpr float kStraightensIn = 6;   // m
constexpr float kBlinkPeriod = 0.8f;  // s

}  // namespace

void TrafficCar::OnCreate() { body_ = object().Require<RigidBody>(); }

void TrafficCar::Appear(const Driver& driver) {
  object().SetPose(driver.pose);
  object().SetActive(true);
  object().Require<RigidBody>().isKinematic = true;
  askewShare_ = 0;
  // The car may have last been seen elsewhere, and the wheels mustn't steer by the heading from
  // there.
  wheels.Forget();
  ShowLamps(driver);
}

void TrafficCar::Follow(Driver& driver, const Pose& eye) {
  if (body_->isKinematic) {
    // The offset fades with distance, not time: after 3 m half of it is left, after 6 m none. A
    // car that stands still stays askew.
    askewShare_ = MoveTowards(askewShare_, 0, driver.speed * Clock::kStep / kStraightensIn);
    object().SetPose(driver.pose * Pose{askew_.position * askewShare_,
                                        Lerp(Quat(1, 0, 0, 0), askew_.rotation, askewShare_)});
    const float travelled =
        (driver.reversing ? -traffic::kReversingSpeed : driver.speed) * Clock::kStep;
    wheels.Turn(object().WorldPose(), travelled, eye);
  } else {
    Tumble(driver);
  }
  ShowLamps(driver);
}

void TrafficCar::Tumble(Driver& driver) {
  const Vec3 velocity = body_->Velocity();
  // Squeezed between a truck and the ground, a box would shoot upwards.
  if (velocity.y > kFastestRise) body_->SetVelocity(Raised(Flat(velocity), kFastestRise));
  // From here the driver's pose, area and speed are read off the body, so that they describe where
  // the wreck really is.
  driver.state = Driver::State::Wrecked;
  driver.pose = object().WorldPose();
  driver.area = traffic::Footprint::Of(driver.pose, {build.width, 0, build.length});
  driver.speed = Length(velocity);
}

bool TrafficCar::Settled(const Driver& driver) const {
  // An upward component of 0.97 allows a tilt of about 14 degrees.
  return !body_->isKinematic && driver.standing > kShockSeconds && object().Up().y > 0.97f;
}

void TrafficCar::Resume(const Driver& driver) {
  body_->isKinematic = true;
  // Measured in the driver's frame, so that at a full share driver.pose * askew_ is just where the
  // body lies, and the car doesn't jump as it sets off.
  askew_ = driver.pose.Inverted() * object().WorldPose();
  askewShare_ = 1;
  wheels.Forget();
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
  const RigidBody* other = collision.collider.AttachedBody();
  // Also runs for as long as contact lasts, so a heavy body that still leans on the car after
  // Resume knocks it loose again. Scenery without a body never does.
  if (other && other->mass >= kLightestKnock) body_->isKinematic = false;
}

void TrafficCar::ShowLamps(const Driver& driver) {
  const Environment& environment = engine().graphics.environment;
  const bool wrecked = !driver.Driving();
  // Each blinks to its own beat.
  const bool lit = std::fmod(engine().time.now * build.pace, kBlinkPeriod) < kBlinkPeriod / 2;
  const float signal = driver.Signal();
  // Once on, the brake lamps stay on until the pedal is well up.
  const float braking = (lit_ ? (*lit_)[0] : brakeLamps->ActiveSelf()) ? -0.2f : -0.7f;
  // The order must match that of lamps below, and the brake lamps must come first, as (*lit_)[0]
  // is read above. While the stars are between 0 and 1, an upright car has both its shadow and its
  // night lamps.
  const std::array wanted{!wrecked && (driver.acceleration < braking || driver.standing > 0),
                          environment.sky.stars < 1 && object().Up().y > 0.9f,
                          environment.sky.stars > 0 || environment.wetness > 0.5f,
                          lit && (wrecked || signal < 0), lit && (wrecked || signal > 0)};
  const std::array lamps{&brakeLamps, &shadow, &nightLamps, &leftBlinker, &rightBlinker};
  for (size_t i = 0; i < lamps.size(); ++i) {
    if (!lit_ || (*lit_)[i] != wanted[i]) (*lamps[i])->SetActive(wanted[i]);
  }
  lit_ = wanted;
}

}  // namespace boleia
