/*
 * Keeps a list of shape pairs, sorted by key, and takes it through each step. FindAround adds
 * pairs whose bounds come near, Test re-tests or ends them, Collect hands touching contacts to the
 * solver, and Report queues the enter, stay and exit events. Three flags link these stages:
 * `touching` is the last test's result, `reported` is what was last announced, and `solved` says
 * whether the contact impulses belong to this step. Pairs hold bare pointers, so a shape must go
 * through Remove before it is freed.
 */
#include "engine/physics/internal/shape_pairs.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace boleia {
namespace {

constexpr float kNear = 0.05f;  // metres between bounds

const PhysicMaterial& MaterialOf(const Shape& shape) {
  static const PhysicMaterial plain;
  return shape.collider.material ? *shape.collider.material : plain;
}

float Friction(const PhysicMaterial& a, const PhysicMaterial& b) {
  switch (std::max(a.frictionCombine, b.frictionCombine)) {
    case PhysicMaterial::Combine::Minimum:
      return std::min(a.friction, b.friction);
    case PhysicMaterial::Combine::Multiply:
      return a.friction * b.friction;
    case PhysicMaterial::Combine::Maximum:
      return std::max(a.friction, b.friction);
    default:
      return (a.friction + b.friction) / 2;
  }
}

bool Simulated(const Shape& shape) { return shape.body && shape.body->Simulated(); }

Vec3 VelocityAt(const Shape& shape, Vec3 point) {
  return shape.body ? shape.body->VelocityAt(point) : Vec3(0);
}

// Infinity leaves the limit to the other shape when Collect takes the lesser of the two.
float PartingSpeed(const Shape& shape) {
  return shape.Dynamic() ? shape.body->owner.maxDepenetrationVelocity : kInfinity;
}

// A kinematic body that listens for hits may want to turn dynamic before one is solved.
bool MayGiveWay(const Shape& shape) {
  // Passing the shape as both sides asks about its own listeners alone.
  return shape.body && shape.body->kinematic &&
         TouchEvents::Heard(Callback::CollisionEnter, shape, shape);
}

// A box that holds all of the other's bounds touches it: a zone round a town holds most of what
// moves in it, and needs no narrow phase for that.
bool Holds(const Shape& box, const Bounds& bounds) {
  // False does not mean that they are apart; it only sends Test on to the narrow phase.
  if (bounds.Empty() || box.Form()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const Vec3 half =
      FromBullet(static_cast<const btBoxShape*>(box.Form())->getHalfExtentsWithMargin());
  const btMatrix3x3& basis = box.transform.getBasis();
  const Vec3 centre = FromBullet(box.transform.invXform(ToBullet(bounds.Centre())));
  const Vec3 reach = bounds.Extent() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    // The half size of the bounds, measured along one of the box's own axes. For bounds 2 m wide
    // and a box turned 45 degrees about the vertical, this is 0.71 + 0.71 = 1.41 along a level
    // axis, so a half extent of 10 leaves the centre 8.59 to move in.
    const float across = std::abs(basis[0][axis]) * reach.x + std::abs(basis[1][axis]) * reach.y +
                         std::abs(basis[2][axis]) * reach.z;
    if (std::abs(centre[axis]) + across > half[axis]) return false;
  }
  return true;
}

Vec3 ImpulseOf(const btManifoldPoint& point) {
  return FromBullet(point.m_normalWorldOnB * point.m_appliedImpulse +
                    point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                    point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2);
}

}  // namespace

// Asked when a pair is added and again at each Test, so a change of layer, body or joint also ends
// a pair that already exists.
bool ShapePairs::Meet(const Shape& a, const Shape& b) const {
  if (&a == &b || (a.body && a.body == b.body)) return false;
  const bool trigger = a.IsTrigger() || b.IsTrigger();
  if (trigger ? !a.Mobile() && !b.Mobile() : !a.Dynamic() && !b.Dynamic()) return false;
  // A solid pair may have one concave shape and a trigger pair none. Add relies on this to put a
  // convex shape first.
  if (a.Form()->isConcave() + b.Form()->isConcave() > (trigger ? 0 : 1)) return false;
  if (!Overlap(a.bounds, b.bounds, kNear)) return false;
  if (!physics_.LayersCollide(a.Layer(), b.Layer())) return false;
  return trigger || std::ranges::none_of(joints_, [&](const Joint* joint) {
           return joint->Joins(a.body, b.body) && !joint->owner.enableCollision;
         });
}

void ShapePairs::FindAround(Shape& stirred, const ShapeIndex& index) {
  const auto consider = [&](Shape& other) {
    if (Meet(stirred, other)) Add(stirred, other);
  };
  index.VisitOthers(stirred.bounds, consider);
  // Meet's own condition, applied to the stirred shape alone. It saves the search of the scenery
  // tree for shapes that could not pair with anything still.
  if (stirred.IsTrigger() ? stirred.Mobile() : stirred.Dynamic()) {
    index.VisitScenery(stirred.bounds, consider);
  }
}

void ShapePairs::Add(Shape& a, Shape& b) {
  // The lesser id goes in the upper half, so ids 7 and 3 make the same key whichever comes first,
  // and a pair cannot be listed twice.
  const uint64_t key = uint64_t{std::min(a.id, b.id)} << 32 | std::max(a.id, b.id);
  const auto place = std::ranges::lower_bound(pairs_, key, {}, &Pair::key);
  if (place != pairs_.end() && place->key == key) return;
  const bool swap = a.Form()->isConcave();
  pairs_.insert(place, {key, swap ? &b : &a, swap ? &a : &b, a.IsTrigger() || b.IsTrigger()});
}

void ShapePairs::Test() {
  for (Pair& pair : pairs_) {
    const Shape &a = *pair.a, &b = *pair.b;
    if (!Meet(a, b)) {
      End(pair);
    } else if (a.stirred || b.stirred) {
      // If neither shape has stirred, the pair keeps its earlier result and contact points.
      if (!pair.trigger) narrowPhase.Collide(a, b, pair.cache);
      const bool touching = pair.trigger
                                ? Holds(a, b.bounds) || Holds(b, a.bounds) ||
                                      narrowPhase.Touches(*a.Form(), a.transform, b)
                                : pair.cache.manifold && pair.cache.manifold->getNumContacts() > 0;
      // Both gaining and losing a contact wake the bodies, since a sleeper may have been struck or
      // have lost its support.
      if (std::exchange(pair.touching, touching) != touching && !pair.trigger) Wake(pair);
    }
  }
  // End only clears the pointers. Erasing waits until here so that the loop above does not lose
  // its place.
  std::erase_if(pairs_, [](const Pair& pair) { return !pair.a; });
}

void ShapePairs::ShareRest() {
  for (const Pair& pair : pairs_) {
    if (pair.touching && !pair.trigger && pair.a->body && pair.b->body) {
      Body::ShareRest(*pair.a->body, *pair.b->body);
    }
  }
}

void ShapePairs::Collect(std::vector<btPersistentManifold*>& contacts, float seconds) {
  for (Pair& pair : pairs_) {
    const Shape &a = *pair.a, &b = *pair.b;
    btPersistentManifold* manifold = pair.cache.manifold;
    // Cleared before any of the early exits below, because Announce adds up impulses only for
    // solved pairs and would otherwise report those of an earlier step.
    pair.solved = false;
    // A pair can touch without a manifold after Reset has dropped its cache.
    if (!pair.touching || !manifold) continue;
    const Vec3 point = FromBullet(manifold->getContactPoint(0).getPositionWorldOnB());
    // Taken before the solver runs, so that listeners get the speed at which the shapes met.
    pair.relativeVelocity = VelocityAt(b, point) - VelocityAt(a, point);
    if (!Simulated(a) && !Simulated(b)) continue;
    if (!pair.reported && (MayGiveWay(a) || MayGiveWay(b))) continue;

    // The solver removes a fixed share of the depth each step, so limiting the depth limits the
    // speed of parting. At 10 m/s with steps of 0.02 s the limit is 10 * 0.02 / 0.4 = 0.5 m, of
    // which 0.2 m goes in one step, which is 10 m/s.
    const float deepest =
        std::min(PartingSpeed(a), PartingSpeed(b)) * seconds / ImpulseSolver::kDepthRecovery;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      btManifoldPoint& contact = manifold->getContactPoint(i);
      contact.m_combinedFriction = Friction(MaterialOf(a), MaterialOf(b));
      contact.m_combinedRestitution = (MaterialOf(a).bounciness + MaterialOf(b).bounciness) / 2;
      contact.m_distance1 = std::max(contact.m_distance1, -deepest);
    }
    contacts.push_back(manifold);
    pair.solved = true;
  }
}

void ShapePairs::Report() {
  for (Pair& pair : pairs_) {
    // Compares with the last report rather than the last test, so a touch that came and went in
    // between is not announced.
    const bool before = std::exchange(pair.reported, pair.touching);
    if (pair.touching && !before) {
      Announce(pair, pair.trigger ? Callback::TriggerEnter : Callback::CollisionEnter);
    } else if (pair.touching) {
      Announce(pair, pair.trigger ? Callback::TriggerStay : Callback::CollisionStay);
    } else if (before) {
      Announce(pair, pair.trigger ? Callback::TriggerExit : Callback::CollisionExit);
    }
  }
}

void ShapePairs::Announce(const Pair& pair, Callback callback) {
  if (!TouchEvents::Heard(callback, *pair.a, *pair.b)) return;
  TouchEvent event{callback, pair.a, pair.b, pair.relativeVelocity};
  // An exit has no contact points, since `touching` is already false by then.
  const btPersistentManifold* manifold = pair.touching ? pair.cache.manifold : nullptr;
  event.pointCount = manifold ? manifold->getNumContacts() : 0;
  for (int i = 0; i < event.pointCount; ++i) {
    const btManifoldPoint& contact = manifold->getContactPoint(i);
    event.points[i] = {FromBullet(contact.getPositionWorldOnB()),
                       FromBullet(contact.m_normalWorldOnB), &pair.a->collider};
    if (pair.solved) event.impulse += ImpulseOf(contact);
  }
  events.Add(event);
}

void ShapePairs::Wake(const Pair& pair) {
  for (const Shape* shape : {pair.a, pair.b}) {
    if (shape->Dynamic() && !shape->body->Awake()) shape->body->Wake();
  }
}

// Waking and announcing read the shapes, so the pointers are cleared last.
void ShapePairs::End(Pair& pair) {
  if (std::exchange(pair.touching, false) && !pair.trigger) Wake(pair);
  if (pair.reported) Announce(pair, pair.trigger ? Callback::TriggerExit : Callback::CollisionExit);
  pair.a = pair.b = nullptr;
}

// `touching` stays set, so a shape that still touches at its next test causes no exit and no
// second enter.
void ShapePairs::Reset(const Shape& shape) {
  for (Pair& pair : pairs_) {
    if (pair.trigger || (pair.a != &shape && pair.b != &shape)) continue;
    if (pair.touching) Wake(pair);
    pair.cache = {};
  }
}

// The exits queued here still point to the shape, so TouchEvents::Forget has to follow before it
// is freed.
void ShapePairs::Remove(const Shape& shape) {
  for (Pair& pair : pairs_) {
    if (pair.a == &shape || pair.b == &shape) End(pair);
  }
  std::erase_if(pairs_, [](const Pair& pair) { return !pair.a; });
}

}  // namespace boleia
