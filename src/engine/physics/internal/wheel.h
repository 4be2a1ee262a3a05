// A wheel as the simulation holds it: one ray for the ground, then impulses for the suspension,
// its bump stop and the tyre. docs/physics.md has the model.
#pragma once

#include <array>

#include "engine/physics/internal/shape_index.h"
#include "engine/physics/internal/solver.h"
#include "engine/physics/wheel_collider.h"

namespace boleia {

// A place in a body's space, on its ground plane, and the mass that bears on it.
struct PointMass {
  Vec2 at;
  float mass = 0;
};

struct Wheel final : ImpulseSource {
  explicit Wheel(WheelCollider& component) : owner(component) {}

  static Wheel& Of(const WheelCollider& component) { return *component.wheel_; }

  void Attach(Body* to);
  float Radius() const { return std::max(owner.radius * scale, 0.01f); }
  float Travel() const { return std::max(owner.suspensionDistance * scale, 0.0f); }
  Pose Mount() const { return body->pose * local; }
  // Nothing about it keeps its body awake.
  bool Idle() const;
  // A torque or an angle that is not a number is a scene error, and counts as zero.
  void CheckInputs();
  // True once after a change that a sleeping body must answer.
  bool Disturbed();
  int Passes() const;

  // From the top of the tyre to the bottom of the travel.
  Sweep Ray() const;
  void Land(const std::optional<ShapeHit>& found, float gravity);
  // For a step that the solver has no part in.
  void Hold();

  void Prepare(ImpulseSolver& solver, float seconds) override;
  void Iterate() override;
  void Finish(float seconds) override;

  WheelCollider& owner;
  Body* body = nullptr;
  Pose local;  // in the body's space
  float scale = 1;
  bool queued = false;  // to be read from its object again
  float sprungMass = 0;
  float passSpeed = 0;  // m/s
  int passesBelow = 0, passesAbove = 0;

  bool grounded = false;
  WheelHit hit;            // in the space of the wheel's object
  Body* ground = nullptr;  // null for scenery
  float extension = 0;     // of the hub, metres below the object; negative past the bump stop
  float spin = 0;          // rad/s
  float roll = 0;          // radians
  float previousExtension = 0;
  float previousRoll = 0;

 private:
  // The tyre's grip in one direction.
  struct Grip {
    void Prepare(const WheelFrictionCurve& curve, float slip, float groundSpeed, float seconds);
    // The impulse that meets a speed at which the tyre would otherwise slide.
    float Answer(float slideSpeed, float extraResponse, float load) const;
    void Finish(float slideSpeed, bool standing, float load, float seconds);

    ImpulseRow row;
    float softness = 0;  // slide speed at which the grip would equal the load
    float limit = 0;     // as a share of the load
    float drift = 0;     // metres crept while standing
    float driftSpeed = 0;
  };

  float Load() const { return spring_.impulse + bumpStop_.impulse; }
  void SolveSpin();

  ImpulseRow spring_, bumpStop_;
  Grip forward_, sideways_;
  float weight_ = 0;  // N
  float springPush_ = 0, springResistance_ = 0, bumpSpeed_ = 0;
  float inertia_ = 1, momentum_ = 0, brakeImpulse_ = 0;
  std::array<float, 6> lastSettings_{};
};

// Shares a load between a body's wheels, and a kingpin if it has one, so that it stands level.
// Returns the kingpin's share.
float ShareLoad(const Body& body, PointMass load, std::optional<Vec2> kingpin);

}  // namespace boleia
