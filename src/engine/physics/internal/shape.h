// A collider as the simulation holds it.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet.h"
#include "engine/scene/object.h"

struct btDbvt;
struct btDbvtNode;

namespace boleia {

struct Body;

struct Geometry {
  std::shared_ptr<const void> source;      // what the form reads in place
  std::unique_ptr<btCollisionShape> form;  // null for an empty mesh
  Pose offset;                             // of the form from its object, scaled
};

struct Shape {
  explicit Shape(Collider& owner) : collider(owner) {}

  static Shape& Of(const Collider& collider) { return *collider.shape_; }

  // Makes the geometry anew if its size or the object's scale has changed, and says so.
  bool Rebuild();
  void Place(const Pose& objectPose);

  const btCollisionShape* Form() const { return geometry.form.get(); }
  int Layer() const { return collider.object().layer; }
  bool IsTrigger() const { return collider.IsTrigger(); }
  bool Mobile() const { return body || roams; }
  bool Dynamic() const;

  Collider& collider;
  uint32_t id = 0;  // in the order of first use
  Geometry geometry;
  Vec3 scale;  // that the geometry was made for
  bool outdated = true;

  Body* body = nullptr;
  Ref<Object> bodyObject;  // kept after leaving the world, for the exit events
  Pose local;              // of the collider's object, in the body's space or else the world's
  btTransform transform;   // of the form, in the world
  Bounds bounds;

  btDbvt* tree = nullptr;
  btDbvtNode* leaf = nullptr;  // null while out of the world
  bool roams = false;          // scenery that has been moved
  bool queued = false;         // to be read from its object again
  bool stirred = false;        // placed since pairs were last looked for
};

Bounds BoundsOf(const btCollisionShape& form, const btTransform& at);
// Made from the local poses between them, so that it is exact wherever the two are.
Pose PoseWithin(const Object& object, const Object& ancestor);

}  // namespace boleia
