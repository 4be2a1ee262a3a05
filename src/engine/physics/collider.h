// Solid shapes and trigger volumes. A collider belongs to the nearest body on or above its object;
// without one it is scenery, which may still be moved. Sizes follow the object's scale.
//
// Events come once for each pair of colliders, to both sides: to the collider's object and to its
// body's. Collisions need a dynamic body on one side. A trigger notices solids and other triggers,
// but not triangle meshes or terrain, and one of the pair must have a body or have been moved.
// Every enter has its exit, also when either is disabled; if one is destroyed, the other hears.
// A kinematic body that listens for collisions hears of each a step before it pushes back (the
// impulse is zero), which is its chance to turn dynamic.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class RigidBody;
struct Geometry;
struct MeshData;
struct Shape;

// Shared between colliders, and so also a name for a kind of surface.
struct PhysicMaterial {
  // Where two materials differ, the later of these wins.
  enum class Combine { Average, Minimum, Multiply, Maximum };

  std::string name;
  float friction = 0.6f;  // wheels have their own
  float bounciness = 0;
  Combine frictionCombine = Combine::Average;
};

class Collider : public Component {
 public:
  std::shared_ptr<const PhysicMaterial> material;

  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Null for scenery.
  RigidBody* AttachedBody() const;
  // Empty unless running.
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnMoved() override;

 protected:
  Collider();
  void Reshape();

 private:
  friend struct Shape;
  virtual Geometry Build(Vec3 scale) const = 0;

  std::unique_ptr<Shape> shape_;
  bool trigger_ = false;
};

// May be turned within its object, which then should not be scaled unevenly. Many boxes on one
// object cost less than an object each.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}, Quat turn = {})
      : size_(size), center_(center), turn_(turn) {}

  Vec3 BoxSize() const { return size_; }
  Vec3 Center() const { return center_; }
  Quat Turn() const { return turn_; }
  void SetShape(Vec3 size, Vec3 center = {});

 private:
  Geometry Build(Vec3 scale) const override;
  Vec3 size_;
  Vec3 center_;
  Quat turn_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {})
      : radius_(radius), center_(center) {}

  float Radius() const { return radius_; }
  void SetShape(float radius, Vec3 center = {});

 private:
  Geometry Build(Vec3 scale) const override;
  float radius_;
  Vec3 center_;
};

// Along the object's y axis. The height includes the caps.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
      : radius_(radius), height_(height), center_(center) {}

  float Radius() const { return radius_; }
  float Height() const { return height_; }
  void SetShape(float radius, float height, Vec3 center = {});

 private:
  Geometry Build(Vec3 scale) const override;
  float radius_;
  float height_;
  Vec3 center_;
};

class MeshCollider final : public Collider {
 public:
  // Triangles are for scenery and kinematic bodies; a dynamic body or a trigger needs the hull.
  enum class Kind { Triangles, Convex };

  // The mesh is used in place and must not change.
  explicit MeshCollider(std::shared_ptr<const MeshData> mesh, Kind kind = Kind::Triangles)
      : mesh_(std::move(mesh)), kind_(kind) {}

 private:
  Geometry Build(Vec3 scale) const override;
  std::shared_ptr<const MeshData> mesh_;
  Kind kind_;
};

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // the way the listener is pushed
  Collider* thisCollider = nullptr;
};

// As the listener sees it; good only during the callback.
struct Collision {
  Collider& collider;                      // the other one
  Vec3 relativeVelocity;                   // the other's less ours, before the step resolved it
  Vec3 impulse;                            // what we were given in this step
  std::span<const ContactPoint> contacts;  // none on exit
};

}  // namespace boleia
