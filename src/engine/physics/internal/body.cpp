/*
 * Carries one rigid body through a simulation step. Refresh readies the mass, inertia and centre
 * that a step reads. MeasureMotion derives velocity from past movement, WriteRigid hands the
 * solver the velocity after forces, ReadRigid takes the result back, and Advance and CountRest
 * move the body and time its stillness. The centre of mass, held in doubles, is what moves;
 * SetPose and Advance keep it and pose.position in step.
 */
#include "engine/physics/internal/body.h"

#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/wheel.h"

namespace boleia {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kRestSpeed = 0.03f;  // m/s, and rad/s
constexpr float kJumpMetres = 1.5f;
constexpr float kJumpRadians = Radians(30);

// The axis of the turn from one rotation to another, as long as its angle.
Vec3 TurnBetween(Quat from, Quat to) {
  if (from == to) return {};
  const Quat turn = to * Inverse(from);
  // A quaternion and its negative are the same rotation, so the sign of w picks the shorter way
  // round, at most half a turn.
  const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * Sign(turn.w);
  return axis * Ratio(2 * std::atan2(Length(axis), std::abs(turn.w)), Length(axis));
}

Vec3 AboutEachAxis(Vec3 squares) {
  return {squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
}

}  // namespace

bool IsJump(const Pose& from, const Pose& to) {
  return Distance(from.position, to.position) > kJumpMetres ||
         Length(TurnBetween(from.rotation, to.rotation)) > kJumpRadians;
}

Body::Body(RigidBody& component) : owner(component), rigid(1, nullptr, nullptr) {
  rigid.setFlags(0);  // no gyroscopic forces
}

// A body hears of moves, so most objects need no search of their components.
RigidBody* Body::Above(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    RigidBody* found = at->Listens(Callback::Moved) ? at->Get<RigidBody>() : nullptr;
    if (found && found->Enabled()) return found;
  }
  return nullptr;
}

void Body::ShareRest(Body& a, Body& b) {
  const float least = std::min(a.rested, b.rested);
  // A kinematic body lends its rest but takes none. Once still it holds 1, so min(0.4, 1) leaves
  // the other's 0.4 alone.
  if (!a.kinematic) a.rested = least;
  if (!b.kinematic) b.rested = least;
}

// Each solid shape counts as its bounding box, evenly filled.
void Body::MeasureShapes() {
  float volume = 0;
  Vec3 moment, squares;
  Bounds whole;
  for (const Shape* shape : shapes) {
    if (shape->IsTrigger()) continue;
    const Bounds box = BoundsOf(*shape->Form(), ToBullet(shape->local * shape->geometry.offset));
    // A flat shape still gets some volume: 2 by 0 by 3 m counts as 2 × 0.01 × 3 = 0.06 m³.
    const Vec3 size = glm::max(box.Extent(), 0.01f);
    const float share = size.x * size.y * size.z;
    volume += share;
    moment += share * box.Centre();
    // Along an axis, an even box has a mean square of centre² + size² / 12: 2 m wide at x = 3
    // gives 9 + 0.33, and taking off middle² below leaves 0.33 about the centre of mass.
    squares += share * (box.Centre() * box.Centre() + size * size / 12.0f);
    whole.Add(box.min);
    whole.Add(box.max);
  }
  const bool solid = volume > 0;
  middle = solid ? moment / volume : Vec3(0);
  gyration = solid ? AboutEachAxis(glm::max(squares / volume - middle * middle, 1e-5f)) : Vec3(1);
  thickness = solid ? std::min({whole.Extent().x, whole.Extent().y, whole.Extent().z}) : 0;
}

void Body::Refresh() {
  if (std::exchange(reshaped, false)) MeasureShapes();
  const float newMass = std::max(kLeastMass, owner.mass);
  const Vec3 newCentre = owner.centerOfMass ? *owner.centerOfMass * owner.object().Scale() : middle;
  refitted |= newCentre != localCentre || owner.isKinematic != kinematic;
  // Compared before mass and kinematic are overwritten below, or no change would be seen.
  if (refitted || newMass != mass) Wake();
  mass = newMass;
  kinematic = owner.isKinematic;
  inverseInertia = kinematic || owner.freezeRotation ? Vec3(0) : 1.0f / (gyration * mass);
  if (std::exchange(localCentre, newCentre) != newCentre) SetPose(pose);
}

void Body::SetPose(const Pose& to) {
  pose = to;
  centre = glm::dvec3(pose.position) + glm::dvec3(pose.rotation * localCentre);
}

Vec3 Body::SpinFrom(Vec3 angularImpulse) const {
  // Inertia is diagonal only in the body's own axes, so the impulse is turned into them and the
  // result back out.
  return pose.rotation * (inverseInertia * (Inverse(pose.rotation) * angularImpulse));
}

void Body::MeasureMotion(float seconds) {
  const bool still = pose.position == stepped.position && pose.rotation == stepped.rotation;
  rested = still ? kSecondsToSleep : 0;
  velocity = spin = {};
  // A jump gives no velocity: 1.5 m in a step of 0.02 s would read as 75 m/s. The body still
  // counts as awake.
  if (still || IsJump(stepped, pose)) return;
  spin = TurnBetween(stepped.rotation, pose.rotation) / seconds;
  velocity =
      (pose.position - stepped.position) / seconds + Cross(spin, pose.rotation * localCentre);
}

void Body::WriteRigid(Vec3 gravity, float seconds) {
  const bool free = Simulated();
  // setMassProps overwrites the inverse inertia and marks a massless body static, so the flags and
  // inertia must follow it, and the tensor comes last.
  rigid.setMassProps(free ? mass : 0, {0, 0, 0});
  rigid.setCollisionFlags(free ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
  rigid.setInvInertiaDiagLocal(ToBullet(free ? inverseInertia : Vec3(0)));
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
  rigid.updateInertiaTensor();

  Vec3 linear = velocity, angular = spin;
  if (free) {
    linear += (force / mass + (owner.useGravity ? gravity : Vec3(0))) * seconds;
    linear *= Clamp01(1 - owner.drag * seconds);
    angular += SpinFrom(torque * seconds);
    angular *= owner.freezeRotation ? 0 : Clamp01(1 - owner.angularDrag * seconds);
    angular = MoveTowards(Vec3(0), angular, owner.maxAngularVelocity);
  }
  rigid.setLinearVelocity(ToBullet(linear));
  rigid.setAngularVelocity(ToBullet(angular));
}

void Body::ReadRigid() {
  velocity = FromBullet(rigid.getLinearVelocity());
  spin = FromBullet(rigid.getAngularVelocity());
  // The solver parts overlapping bodies by moving them, which adds no speed.
  const btTransform &before = rigid.getInterpolationWorldTransform(),
                    &after = rigid.getWorldTransform();
  if (after == before) return;
  // Only the shift is added, so centre keeps the precision of its doubles; pose.position waits for
  // Advance.
  centre += glm::dvec3(FromBullet(after.getOrigin() - before.getOrigin()));
  if (!owner.freezeRotation) pose.rotation = FromBullet(after.getRotation());
}

void Body::Advance(float seconds) {
  centre += glm::dvec3(velocity * seconds);
  if (const float rate = Length(spin); rate > 1e-7f) {
    pose.rotation = glm::normalize(glm::angleAxis(rate * seconds, spin / rate) * pose.rotation);
  }
  // Comes last, as it needs both the new centre and the new rotation: the body turns about its
  // centre of mass, not its origin.
  pose.position = centre - glm::dvec3(pose.rotation * localCentre);
}

void Body::CountRest(float seconds) {
  const bool still = Length(velocity) < kRestSpeed && Length(spin) < kRestSpeed &&
                     std::ranges::all_of(wheels, &Wheel::Idle);
  // One unquiet step starts the count again; at 0.02 s a step, sleep takes about 50 quiet ones.
  rested = still ? rested + seconds : 0;
}

}  // namespace boleia
