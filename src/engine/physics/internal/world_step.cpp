/*
 * Moves the world on by one step: it takes up what was noted, finds contacts, solves for new
 * velocities, then moves the bodies and shows them. The order matters because each stage reads
 * what the one before left: stirred shapes feed the pair search, pairs, wheels and joints fill
 * problem_, and Advance reads the solved rigid bodies back. Rest is shared between linked bodies
 * both before solving and after moving.
 */
#include "engine/physics/internal/world.h"

namespace boleia {
namespace {

constexpr int kLeastPasses = 12;
constexpr int kMostPasses = 24;
// A loose thing with less than this share of a vehicle's mass could not hold its wheel up.
constexpr float kLightestGround = 0.25f;

}  // namespace

void PhysicsWorld::Simulate(float seconds) {
  Sync();
  PrepareBodies(seconds);
  FindContacts();
  ShareRest();
  Solve(seconds);
  pairs.Report();
  Advance(seconds);
  // Handlers run game code, which may add or remove bodies, so they wait until no loop over the
  // bodies is running.
  pairs.events.Deliver();
}

void PhysicsWorld::PrepareBodies(float seconds) {
  for (Body* body : bodies_) {
    body->Refresh();
    if (std::exchange(body->refitted, false)) {
      for (const Shape* shape : body->shapes) pairs.Reset(*shape);
      PlaceShapes(*body);
    }
    if (body->kinematic) body->MeasureMotion(seconds);
    for (Wheel* wheel : body->wheels) {
      wheel->CheckInputs();
      if (wheel->Disturbed() && !body->kinematic) body->Wake();
    }
  }
  for (Joint* joint : joints_) {
    joint->Refresh();
    // Whoever teleports a rig may also stop or turn its velocity, and knows only of the tractor.
    if (!std::exchange(joint->carried, false)) continue;
    joint->connected->velocity = joint->base->VelocityAt(joint->connected->Centre());
    joint->connected->spin = joint->base->spin;
  }
}

void PhysicsWorld::FindContacts() {
  for (Body* body : bodies_) {
    // Bullet's transform sits at the centre of mass, not at the object's origin.
    body->rigid.setWorldTransform(ToBullet(Pose{body->Centre(), body->pose.rotation}));
  }
  for (Shape* shape : stirred_) pairs.FindAround(*shape, index);
  pairs.Test();
  // The flags must fall together with the list: Enqueue passes over a shape whose flag is still
  // up.
  for (Shape* shape : stirred_) shape->stirred = false;
  stirred_.clear();
}

void PhysicsWorld::ShareRest() {
  pairs.ShareRest();
  for (Body* body : bodies_) {
    for (const Wheel* wheel : body->wheels) {
      if (wheel->ground) Body::ShareRest(*body, *wheel->ground);
    }
  }
  for (const Joint* joint : joints_) {
    if (joint->base) Body::ShareRest(*joint->base, *joint->connected);
  }
}

// Adds what the joints rest on this body to its own mass: 6000 kg at 1 m and 3000 kg borne at -2 m
// make 9000 kg at 0. If the body itself rests on a joint, that joint's share is stored in
// borneMass, for the base to read when it is weighed.
void PhysicsWorld::WeighWheels(const Body& body) {
  float mass = body.mass;
  Vec2 moment = Flat(body.localCentre) * mass;
  Joint* kingpin = nullptr;
  for (Joint* joint : joints_) {
    if (!joint->Bears()) continue;
    if (joint->connected == &body) kingpin = joint;
    if (joint->base != &body) continue;
    mass += joint->borneMass;
    moment += Flat(joint->BaseAnchor()) * joint->borneMass;
  }
  const PointMass load{moment / mass, mass};
  if (kingpin) {
    kingpin->borneMass =
        ShareLoad(body, load, Flat(kingpin->ConnectedAnchor())) / kingpin->MassScale();
  } else {
    ShareLoad(body, load, {});
  }
}

bool PhysicsWorld::Carries(const Shape& ground, const Wheel& wheel) const {
  if (ground.IsTrigger() || ground.body == wheel.body) return false;
  if (!physics_.LayersCollide(ground.Layer(), wheel.owner.object().layer)) return false;
  if (!ground.Dynamic()) return true;
  const auto joins = [&](const Joint* joint) { return joint->Joins(ground.body, wheel.body); };
  // Under a 10000 kg vehicle a loose body must weigh more than 2500 kg, and no joint may tie the
  // two.
  return ground.body->mass > kLightestGround * wheel.body->mass &&
         std::ranges::none_of(joints_, joins);
}

void PhysicsWorld::LandWheels(Body& body) {
  WeighWheels(body);
  const float gravity = body.owner.useGravity ? Length(physics_.gravity) : 0;
  for (Wheel* wheel : body.wheels) {
    wheel->Land(index.Cast(wheel->Ray(), [&](const Shape& s) { return Carries(s, *wheel); }),
                gravity);
    if (body.kinematic) continue;
    problem_.sources.push_back(wheel);
    // The count only rises, up to the cap: from 12, wheels asking for 18, 15 and 40 make it 18, 18
    // and 24.
    problem_.passes = std::clamp(wheel->Passes(), problem_.passes, kMostPasses);
  }
}

void PhysicsWorld::Solve(float seconds) {
  problem_.bodies.clear();
  problem_.contacts.clear();
  problem_.sources.clear();
  problem_.passes = kLeastPasses;
  pairs.Collect(problem_.contacts, seconds);
  for (Body* body : bodies_) {
    if (!body->wheels.empty() && body->Awake()) LandWheels(*body);
    if (!body->Simulated()) std::ranges::for_each(body->wheels, &Wheel::Hold);
  }
  for (Joint* joint : joints_) {
    if (joint->base && (joint->base->Simulated() || joint->connected->Simulated())) {
      problem_.sources.push_back(joint);
    }
  }
  // This comes after the wheels are landed, because awake kinematic bodies need that even when
  // nothing is left to solve.
  if (std::ranges::none_of(bodies_, &Body::Simulated)) return;

  for (Body* body : bodies_) {
    body->WriteRigid(physics_.gravity, seconds);
    problem_.bodies.push_back(&body->rigid);
  }
  solver_.Solve(problem_, seconds);
}

// How much of the step a body may travel: a ball inside it must not pass through anything.
float PhysicsWorld::FreeTime(const Body& body, float seconds) const {
  const float speed = Length(body.velocity), radius = body.thickness / 4;
  // With a thickness of 0.4 the ball's radius is 0.1. At 30 m/s a step of 0.02 s covers 0.6 m, so
  // the path is swept, and a hit at 0.3 m leaves 0.01 s. Past this line speed is above zero, so
  // dividing by it holds.
  if (!body.owner.continuousCollision || radius == 0 || speed * seconds < radius) return seconds;
  const Sweep path{body.pose * body.middle, body.velocity / speed, speed * seconds, radius};
  const auto hit = index.Cast(path, [&](const Shape& shape) {
    return !shape.IsTrigger() && !shape.body &&
           physics_.LayersCollide(shape.Layer(), body.owner.object().layer);
  });
  return hit ? hit->distance / speed : seconds;
}

void PhysicsWorld::Advance(float seconds) {
  for (Body* body : bodies_) {
    if (body->Simulated()) {
      body->ReadRigid();
      body->Advance(FreeTime(*body, seconds));
      body->CountRest(seconds);
      PlaceShapes(*body);
      Show(*body, body->pose);
    }
    body->stepped = body->pose;
    // Cleared for sleeping and kinematic bodies too, so a force acts through one step only.
    body->force = body->torque = {};
  }
  ShareRest();
  for (Body* body : bodies_) {
    if (!body->Awake()) body->velocity = body->spin = {};
  }
}

}  // namespace boleia
