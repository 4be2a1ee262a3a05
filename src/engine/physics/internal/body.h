// A rigid body as the simulation holds it: where it truly is, how it moves and what it is made of.
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace boleia {

struct Shape;
struct Wheel;

struct Body {
  static constexpr float kSecondsToSleep = 1;

  explicit Body(RigidBody& component);

  static Body& Of(const RigidBody& component) { return *component.body_; }
  // The nearest enabled one on or above an object.
  static RigidBody* Above(const Object& object);
  // Whichever was disturbed last keeps the other awake.
  static void ShareRest(Body& a, Body& b);

  // Takes up changes to the component's fields and to the shapes.
  void Refresh();
  void SetPose(const Pose& to);
  bool Awake() const { return rested < kSecondsToSleep; }
  bool Simulated() const { return !kinematic && Awake(); }
  void Wake() { rested = 0; }
  Vec3 Centre() const { return centre; }
  Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(spin, point - Centre()); }
  Vec3 SpinFrom(Vec3 angularImpulse) const;

  // A step, in order.

  // A kinematic body's velocity is that of its motion since the last step.
  void MeasureMotion(float seconds);
  // With the velocity that forces alone would give it.
  void WriteRigid(Vec3 gravity, float seconds);
  void ReadRigid();
  void Advance(float seconds);
  void CountRest(float seconds);

  RigidBody& owner;
  btRigidBody rigid;  // the solver's copy, placed at the centre of mass
  std::vector<Shape*> shapes;
  std::vector<Wheel*> wheels;
  bool inWorld = false;

  bool kinematic = false;
  float mass = 0;
  bool reshaped = true;
  bool refitted = false;  // its contacts no longer hold: it changed kind, or its centre moved
  Vec3 middle;            // of the solid shapes, in the body's space
  Vec3 gyration{1};       // inertia for each kilogram, m²
  float thickness = 0;    // the least extent of the solid shapes
  Vec3 localCentre;
  Vec3 inverseInertia;

  Pose pose;
  glm::dvec3 centre;  // of mass; in floats, slow motion far from the origin would be lost
  Vec3 velocity;
  Vec3 spin;  // rad/s
  Vec3 force;
  Vec3 torque;
  float rested = 0;  // seconds

  Pose previous;         // where the drawn motion starts
  Pose stepped;          // at the end of the last step
  Pose written;          // what the object was last asked to show
  Pose shown;            // the object's, as it was last written or read
  bool moved = false;    // the object was, and not by the simulation
  bool steered = false;  // moved in a step, and so worth drawing between steps

 private:
  void MeasureShapes();
};

// Too far for one step's motion.
bool IsJump(const Pose& from, const Pose& to);

}  // namespace boleia
