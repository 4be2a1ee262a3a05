// The body and lamps of one vehicle of the traffic. It goes where its driver goes until something
// heavy hits it, and is then a loose body with its hazard lamps on.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/object.h"
#include "traffic/driver.h"
#include "traffic/rolling_wheels.h"

namespace boleia {

class RigidBody;

// Its object has a RigidBody and a BoxCollider, and stands on the ground under the box's middle.
class TrafficCar final : public Component {
 public:
  traffic::Build build;
  Ref<Object> shadow, brakeLamps, nightLamps, leftBlinker, rightBlinker;
  RollingWheels wheels;

  void Appear(const traffic::Driver& driver);
  // Once a step, seen from `eye`. A wreck tells its driver where it is instead.
  void Follow(traffic::Driver& driver, const Pose& eye);
  // Upright and still for long enough to think of driving on.
  bool Settled(const traffic::Driver& driver) const;
  void Resume(const traffic::Driver& driver);

  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }

 private:
  void Tumble(traffic::Driver& driver);
  void ShowLamps(const traffic::Driver& driver);

  Ref<RigidBody> body_;
  // As last set: the lamps' own objects, one per lamp and car, are then looked at only to change.
  std::optional<std::array<bool, 5>> lit_;
  Pose askew_;            // from where the driver is to where a knock left the body
  float askewShare_ = 0;  // of it that remains
};

}  // namespace boleia
