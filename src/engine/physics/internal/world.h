// Everything that physics simulates. world_sync.cpp keeps it and the scene's objects in agreement;
// world_step.cpp moves it on.
#pragma once

#include "engine/physics/internal/shape_pairs.h"
#include "engine/physics/internal/wheel.h"

namespace boleia {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(const Physics& physics) : pairs(physics, joints_), physics_(physics) {}

  static PhysicsWorld& Of(const Component& component);

  // What the components tell it. Most is only noted, for the next Sync.

  void Add(Body& body);
  void Remove(Body& body);
  void Moved(Body& body);
  void Changed(Shape& shape);
  void Moved(Shape& shape);
  void Remove(Shape& shape);
  void Changed(Wheel& wheel);
  void Moved(Wheel& wheel);
  void Remove(Wheel& wheel);
  void Add(Joint& joint) { joints_.push_back(&joint); }
  void Remove(Joint& joint);

  // Takes up all that was noted. Next to free when there is nothing.
  void Sync();
  void BeginStep();
  void Simulate(float seconds);
  void Interpolate(float fraction);
  // How far through the last step the objects are shown.
  float ShownFraction() const { return fraction_; }
  // Gives a body's wheels their sprung masses.
  void WeighWheels(const Body& body);
  const std::vector<Body*>& Bodies() const { return bodies_; }

  ShapeIndex index;
  ShapePairs pairs;
  std::vector<Terrain*> terrains;
  std::vector<Collider*> overlapping;  // what the last overlap test found

 private:
  void Read(Shape& shape);
  void Read(Wheel& wheel);
  void Read(Body& body);
  void Teleport(Body& body, const Pose& to);
  void Attach(Shape& shape, Body* body);
  void Place(Shape& shape, const Pose& objectPose);
  void PlaceShapes(const Body& body);
  void Show(Body& body, const Pose& pose);

  void PrepareBodies(float seconds);
  void FindContacts();
  void ShareRest();
  void LandWheels(Body& body);
  bool Carries(const Shape& ground, const Wheel& wheel) const;
  void Solve(float seconds);
  float FreeTime(const Body& body, float seconds) const;
  void Advance(float seconds);

  const Physics& physics_;
  std::vector<Body*> bodies_;
  std::vector<Joint*> joints_;
  ImpulseSolver solver_;
  ImpulseSolver::Problem problem_;

  std::vector<Shape*> changedShapes_;
  std::vector<Wheel*> changedWheels_;
  std::vector<Body*> movedBodies_;
  std::vector<Body*> displaced_;  // by the showing of a body above them
  std::vector<Shape*> stirred_;
  const Body* showing_ = nullptr;
  uint32_t shapesMade_ = 0;
  bool inStep_ = false;
  float fraction_ = 1;
};

}  // namespace boleia
