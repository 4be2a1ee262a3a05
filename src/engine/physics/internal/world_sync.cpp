/*
 * Keeps the simulated bodies, shapes and wheels in agreement with the scene's objects, in both
 * directions. Changes on the scene's side are put in queues, and Sync takes them up with bodies
 * first, because shapes and wheels are placed relative to a body's pose. The other way, Show
 * writes poses to the objects, with showing_ set so that the resulting move notices are not
 * mistaken for the game's own. Each body keeps its true pose apart from the one last shown, which
 * lets interpolation alter the objects without touching the simulation.
 */
#include "engine/engine.h"
#include "engine/physics/internal/world.h"

namespace boleia {
namespace {

// Exact, with no tolerance, so even the slightest move by the game counts.
bool Same(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

// A body that is not in the world counts as none, so until it is added its colliders are placed as
// scenery.
Body* BodyFor(const Component& part) {
  const RigidBody* found = Body::Above(part.object());
  return found && Body::Of(*found).inWorld ? &Body::Of(*found) : nullptr;
}

// The flag stands for membership of the queue: an item enters once however often it changes, and
// whoever empties the queue must lower the flags.
template <class T>
void Enqueue(std::vector<T*>& queue, T& item, bool& queued) {
  if (!std::exchange(queued, true)) queue.push_back(&item);
}

template <class T>
void Dequeue(std::vector<T*>& queue, T& item, bool& queued) {
  if (std::exchange(queued, false)) std::erase(queue, &item);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(const Component& component) {
  return component.engine().physics.world();
}

void PhysicsWorld::Add(Body& body) {
  Object& object = body.owner.object();
  body.inWorld = true;
  // With all four poses equal, the next Sync sees no move and interpolation has no earlier place
  // to start from.
  body.previous = body.stepped = body.written = body.shown = object.WorldPose();
  body.SetPose(body.shown);
  body.Refresh();
  body.Wake();
  bodies_.push_back(&body);
  // What is already running below it changes hands.
  object.Visit([this](const Object& part) {
    for (const auto& component : part.Components()) {
      if (!component->Running()) continue;
      if (auto* collider = dynamic_cast<Collider*>(component.get())) Changed(Shape::Of(*collider));
      if (auto* wheel = dynamic_cast<WheelCollider*>(component.get())) Changed(Wheel::Of(*wheel));
    }
  });
}

void PhysicsWorld::Remove(Body& body) {
  // Lowered first, so that when the parts queued below are read, BodyFor no longer gives them this
  // body.
  body.inWorld = false;
  body.reshaped = true;
  body.force = body.torque = {};
  std::erase(bodies_, &body);
  Dequeue(movedBodies_, body, body.moved);
  for (Shape* shape : body.shapes) {
    pairs.Reset(*shape);
    // Set directly, because Attach would erase from the list that this loop is walking.
    shape->body = nullptr;
    Changed(*shape);
  }
  body.shapes.clear();
  for (Wheel* wheel : std::exchange(body.wheels, {})) {
    wheel->body = nullptr;
    Changed(*wheel);
  }
  for (Joint* joint : joints_) {
    if (joint->base == &body || joint->connected == &body) joint->Unlink();
  }
  for (Body* other : bodies_) {
    for (Wheel* wheel : other->wheels) {
      // Wheels keep a bare pointer to the body they stand on, which must not outlast it.
      if (wheel->ground == &body) wheel->ground = nullptr;
    }
  }
}

void PhysicsWorld::Moved(Body& body) {
  if (showing_ == &body) return;
  // Writing a parent's object drags the bodies below it along. A dynamic one is listed for Show to
  // put back; a kinematic one counts as moved.
  if (showing_ && !body.owner.isKinematic) return displaced_.push_back(&body);
  body.steered = inStep_ && !showing_;
  Enqueue(movedBodies_, body, body.moved);
}

void PhysicsWorld::Changed(Shape& shape) {
  if (shape.id == 0) shape.id = ++shapesMade_;
  Enqueue(changedShapes_, shape, shape.queued);
}

void PhysicsWorld::Moved(Shape& shape) {
  // While a body is being shown its colliders move with it, but their true place comes from the
  // body's pose through PlaceShapes.
  if (!showing_) Changed(shape);
}

void PhysicsWorld::Remove(Shape& shape) {
  Dequeue(changedShapes_, shape, shape.queued);
  Dequeue(stirred_, shape, shape.stirred);
  pairs.Remove(shape);
  index.Remove(shape);
  Attach(shape, nullptr);
}

void PhysicsWorld::Changed(Wheel& wheel) { Enqueue(changedWheels_, wheel, wheel.queued); }

void PhysicsWorld::Moved(Wheel& wheel) {
  if (!showing_) Changed(wheel);
}

void PhysicsWorld::Remove(Wheel& wheel) {
  Dequeue(changedWheels_, wheel, wheel.queued);
  wheel.Attach(nullptr);
}

void PhysicsWorld::Remove(Joint& joint) {
  joint.Unlink();
  std::erase(joints_, &joint);
}

void PhysicsWorld::Sync() {
  if (!movedBodies_.empty()) {
    for (Joint* joint : joints_) joint->Refresh();
    // Counted by index because Teleport may append joined bodies to the list during the loop,
    // which would break iterators.
    for (size_t i = 0; i < movedBodies_.size(); ++i) Read(*movedBodies_[i]);
    // The flags stay up until all are read: they stop Teleport from dragging along a body that was
    // itself moved, or from circling through a ring of joints.
    for (Body* body : movedBodies_) body->moved = false;
    movedBodies_.clear();
  }
  for (Shape* shape : changedShapes_) Read(*shape);
  changedShapes_.clear();
  for (Wheel* wheel : changedWheels_) Read(*wheel);
  changedWheels_.clear();
  index.Balance();
}

void PhysicsWorld::Read(Shape& shape) {
  shape.queued = false;
  const Object& object = shape.collider.object();
  Body* body = BodyFor(shape.collider);
  const bool rebuilt = shape.Rebuild();
  if (!shape.Form()) return;
  const Pose local = body ? PoseWithin(object, body->owner.object()) : object.WorldPose();
  const bool shifted = !Same(std::exchange(shape.local, local), local);
  if (shape.leaf && !rebuilt && !shifted && body == shape.body) return;

  if (shape.leaf) pairs.Reset(shape);
  // A shape without a body roams from its first shift after being placed, and goes on doing so
  // until a body takes it.
  shape.roams = !body && shape.leaf && (shape.roams || shifted);
  Attach(shape, body);
  shape.bodyObject = body ? &body->owner.object() : nullptr;
  Place(shape, body ? body->pose * local : local);
}

void PhysicsWorld::Attach(Shape& shape, Body* body) {
  for (Body* affected : {shape.body, body}) {
    if (!affected || (shape.IsTrigger() && shape.leaf)) continue;
    // This happens even when the body stays the same, since the shape may have been rebuilt or
    // shifted within it.
    affected->reshaped = true;
    affected->Wake();
  }
  if (body == shape.body) return;
  if (shape.body) std::erase(shape.body->shapes, &shape);
  if (body) body->shapes.push_back(&shape);
  shape.body = body;
}

void PhysicsWorld::Read(Wheel& wheel) {
  wheel.queued = false;
  const Object& object = wheel.owner.object();
  wheel.scale = std::abs(object.Scale().y);
  wheel.Attach(BodyFor(wheel.owner));
  if (wheel.body) wheel.local = PoseWithin(object, wheel.body->owner.object());
}

// The object may have been showing a pose between steps: what was left alone keeps its true value.
void PhysicsWorld::Read(Body& body) {
  const Pose now = body.owner.object().WorldPose();
  const Pose before = std::exchange(body.shown, now);
  if (Same(now, before)) return;
  body.written = now;
  // Say the true x is 5 and 4.5 was shown. If the game only turns the object, x still reads 4.5,
  // so 5 is kept and only the rotation is taken.
  Pose to = now;
  if (now.position == before.position) to.position = body.pose.position;
  if (now.rotation == before.rotation) to.rotation = body.pose.rotation;
  Teleport(body, to);
}

void PhysicsWorld::Teleport(Body& body, const Pose& to) {
  const Pose from = body.pose;
  const bool jump = IsJump(from, to);
  // A body steered from x = 0 to 0.2 during a step keeps 0 as its previous place, so halfway it
  // shows at 0.1. Any other move, or a jump, is shown at once with no glide.
  if (jump || !body.steered) {
    if (jump || to.position != from.position) body.previous.position = to.position;
    if (jump || to.rotation != from.rotation) body.previous.rotation = to.rotation;
  }
  body.SetPose(to);
  body.Wake();
  PlaceShapes(body);
  if (jump) {
    for (const Shape* shape : body.shapes) pairs.Reset(*shape);
  }
  // A kinematic body's ordinary motion tows what is joined to it.
  if (body.owner.isKinematic && !jump) return;

  for (Joint* joint : joints_) {
    if (joint->base != &body || joint->connected->moved) continue;
    Body& follower = *joint->connected;
    const Quat back = Inverse(from.rotation);
    // The follower's pose as seen from the base before the move: with the base at 0 and the
    // follower at -6, a move to 100 puts the follower at 94.
    const Pose relative{back * (follower.pose.position - from.position),
                        back * follower.pose.rotation};
    Enqueue(movedBodies_, follower, follower.moved);
    follower.steered = body.steered;
    joint->carried |= jump;
    Teleport(follower, to * relative);
    Show(follower, follower.pose);
  }
}

void PhysicsWorld::Place(Shape& shape, const Pose& objectPose) {
  shape.Place(objectPose);
  index.Update(shape);
  Enqueue(stirred_, shape, shape.stirred);
}

void PhysicsWorld::PlaceShapes(const Body& body) {
  for (Shape* shape : body.shapes) Place(*shape, body.pose * shape->local);
}

void PhysicsWorld::Show(Body& body, const Pose& pose) {
  if (Same(std::exchange(body.written, pose), pose)) return;
  const auto write = [this](Body& target) {
    showing_ = &target;
    target.owner.object().SetPose(target.written);
    // Read back from the object rather than copied, so that the next Read compares like with like.
    target.shown = target.owner.object().WorldPose();
    showing_ = nullptr;
  };
  write(body);
  // A dynamic body does not follow its parent. The list has children before their parents.
  while (!displaced_.empty()) {
    Body& below = *displaced_.back();
    displaced_.pop_back();
    if (!below.moved) write(below);
  }
}

void PhysicsWorld::BeginStep() {
  Sync();
  for (Body* body : bodies_) {
    // Showing a parent can mark a kinematic body below it as moved; its new pose must wait for
    // Sync and not be overwritten here.
    if (!body->moved) Show(*body, body->pose);
    body->previous = body->pose;
  }
  inStep_ = true;
  fraction_ = 1;
}

void PhysicsWorld::Interpolate(float fraction) {
  Sync();
  inStep_ = false;
  fraction_ = fraction;
  for (Body* body : bodies_) {
    const Pose &from = body->previous, &to = body->pose;
    if (!body->owner.interpolate || body->moved || Same(from, to)) continue;
    Show(*body,
         {Lerp(from.position, to.position, fraction), Lerp(from.rotation, to.rotation, fraction)});
  }
}

}  // namespace boleia
