// A joint as the simulation holds it: a row for each of its six freedoms, and one for each drive.
#pragma once

#include <array>

#include "engine/physics/internal/solver.h"
#include "engine/physics/joint.h"

namespace boleia {

struct Joint final : ImpulseSource {
  explicit Joint(ConfigurableJoint& component) : owner(component) {}

  // Finds the two bodies, and wakes them if they are not those of before.
  void Refresh();
  void Unlink();
  bool Joins(const Body* a, const Body* b) const {
    return base && ((a == base && b == connected) || (a == connected && b == base));
  }
  // The connected body rests on the base, as a semi-trailer does on its tractor.
  bool Bears() const { return base && owner.yMotion == JointMotion::Locked; }
  // Each in its own body's space.
  Vec3 BaseAnchor() const {
    return (owner.ownerIsTowed ? owner.connectedAnchor : owner.anchor) *
           base->owner.object().Scale();
  }
  Vec3 ConnectedAnchor() const {
    return (owner.ownerIsTowed ? owner.anchor : owner.connectedAnchor) *
           connected->owner.object().Scale();
  }
  float MassScale() const { return std::max(owner.connectedMassScale, 1e-3f); }

  void Prepare(ImpulseSolver& solver, float seconds) override;
  void Iterate() override;

  ConfigurableJoint& owner;
  Body* base = nullptr;  // both or neither
  Body* connected = nullptr;
  float borneMass = 0;   // of the connected body, as the base feels it
  bool carried = false;  // the connected body was brought along on a jump

 private:
  // Keeps an offset or an angle at zero, or within a limit.
  struct Stop {
    bool Prepare(JointMotion motion, float offset, float limit, float seconds);

    ImpulseRow row;
    bool active = false;
    float speed = 0, least = 0, most = 0;
  };
  struct Drive {
    bool Prepare(const JointDrive& drive, float offset, float seconds);

    ImpulseRow row;
    bool active = false;
    float push = 0, resistance = 0, most = 0;
  };

  void PrepareLinear(const ImpulseRow::Ends& ends, float seconds);
  void PrepareAngular(const ImpulseRow::Ends& ends, float seconds);

  std::array<Stop, 6> stops_;  // three turns, then three slides
  std::array<Drive, 3> drives_;
};

}  // namespace boleia
