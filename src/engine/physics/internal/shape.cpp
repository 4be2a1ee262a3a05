/*
 * Builds a collider's geometry for its object's scale, places it in the world, and finds an
 * object's pose within an ancestor.
 */
#include "engine/physics/internal/shape.h"

#include "engine/physics/internal/body.h"

namespace boleia {

bool Shape::Rebuild() {
  const Vec3 now = collider.object().Scale();
  if (!outdated && Distance(now, scale) < 1e-5f) return false;
  geometry = collider.Build(now);
  scale = now;
  outdated = false;
  return true;
}

void Shape::Place(const Pose& objectPose) {
  transform = ToBullet(objectPose * geometry.offset);
  bounds = BoundsOf(*Form(), transform);
}

Bounds BoundsOf(const btCollisionShape& form, const btTransform& at) {
  btVector3 min, max;
  form.getAabb(at, min, max);
  return {FromBullet(min), FromBullet(max)};
}

bool Shape::Dynamic() const { return body && !body->kinematic; }

Pose PoseWithin(const Object& object, const Object& ancestor) {
  Pose pose;
  for (const Object* link = &object; link != &ancestor; link = link->Parent()) {
    // A local pose is in its parent's units, so scale is applied level by level: a child at x = 2
    // directly under an ancestor of scale 3 ends at 6.
    pose.position *= link->LocalScale();
    pose = link->LocalPose() * pose;
  }
  pose.position *= ancestor.Scale();
  return pose;
}

}  // namespace boleia
