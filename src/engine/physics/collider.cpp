/*
 * Turns the settings of colliders into Bullet shapes and tells the physics world when a collider
 * appears, changes, moves or goes. Setting a shape stores the sizes and marks the old shape as
 * outdated, while Build makes the geometry from those sizes and the object's scale.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/mesh_data.h"
#include "engine/physics/internal/world.h"

namespace boleia {
namespace {

constexpr float kThinnest = 0.001f;  // metres
constexpr float kHullMargin = 0.01f;

// Takes in every vertex and ignores the indices. The points are copied, so nothing has to be kept
// alive beside the shape.
Geometry Hull(const MeshData& mesh, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vertex& vertex : mesh.vertices)
    hull->addPoint(ToBullet(vertex.position * scale), false);
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  // Comes last, because the points were added without updating the bounds, and the bounds include
  // the margin.
  hull->recalcLocalAabb();
  return {nullptr, std::move(hull)};
}

Geometry Triangles(std::shared_ptr<const MeshData> mesh, Vec3 scale) {
  // Bullet reads the vertices in place, so a scaled object needs its own copy; at scale one the
  // mesh stays shared.
  if (scale != Vec3(1)) {
    auto scaled = std::make_shared<MeshData>();
    scaled->Append(*mesh, Pose{}.Matrix(scale));
    mesh = std::move(scaled);
  }
  btIndexedMesh part;
  part.m_numTriangles = mesh->TriangleCount();
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = mesh->vertices.size();
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices[0].position);
  part.m_vertexStride = sizeof(Vertex);

  // The shape points to the view, and the view into the arrays of the mesh, so both are owned
  // together and returned beside the shape.
  struct Source {
    std::shared_ptr<const MeshData> mesh;
    btTriangleIndexVertexArray view;
  };
  auto source = std::make_shared<Source>();
  source->view.addIndexedMesh(part);
  // Bullet would otherwise go through the triangles six times to find these.
  const Bounds bounds = mesh->ComputeBounds();
  source->view.setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
  source->mesh = std::move(mesh);
  // The tree is built in this constructor, so the view must already have its triangles and bounds.
  return {source, std::make_unique<btBvhTriangleMeshShape>(&source->view, true)};
}

}  // namespace

Collider::Collider() : shape_(std::make_unique<Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  // Removed while the flag still has its old value, and reported again once it has the new one.
  if (Running()) PhysicsWorld::Of(*this).Remove(*shape_);
  trigger_ = trigger;
  if (Running()) PhysicsWorld::Of(*this).Changed(*shape_);
}

RigidBody* Collider::AttachedBody() const { return Body::Above(object()); }

Bounds Collider::WorldBounds() const {
  if (!Running()) return {};
  PhysicsWorld::Of(*this).Sync();
  return shape_->bounds;
}

void Collider::OnEnable() { PhysicsWorld::Of(*this).Changed(*shape_); }
void Collider::OnDisable() { PhysicsWorld::Of(*this).Remove(*shape_); }
void Collider::OnDestroy() { PhysicsWorld::Of(*this).pairs.events.Forget(*shape_); }

void Collider::OnMoved() {
  if (Running()) PhysicsWorld::Of(*this).Moved(*shape_);
}

void Collider::Reshape() {
  // Marked even when not running, so that a size set on a disabled collider is not forgotten.
  shape_->outdated = true;
  if (Running()) PhysicsWorld::Of(*this).Changed(*shape_);
}

void BoxCollider::SetShape(Vec3 size, Vec3 center) {
  size_ = size;
  center_ = center;
  Reshape();
}

Geometry BoxCollider::Build(Vec3 scale) const {
  // A mirroring scale would make a side negative, hence the absolute value. A side of 0 becomes 1
  // mm, or 0.5 mm each way.
  const Vec3 half = glm::max(glm::abs(size_ * scale), kThinnest) / 2.0f;
  return {nullptr, std::make_unique<btBoxShape>(ToBullet(half)), {center_ * scale, turn_}};
}

void SphereCollider::SetShape(float radius, Vec3 center) {
  radius_ = radius;
  center_ = center;
  Reshape();
}

Geometry SphereCollider::Build(Vec3 scale) const {
  const Vec3 radii = glm::abs(radius_ * scale);
  // A sphere stays round under an uneven scale by taking the largest: radius 0.5 at scale (1, 2,
  // 3) becomes 1.5.
  const float radius = std::max({radii.x, radii.y, radii.z, kThinnest});
  return {nullptr, std::make_unique<btSphereShape>(radius), Pose{center_ * scale}};
}

void CapsuleCollider::SetShape(float radius, float height, Vec3 center) {
  radius_ = radius;
  height_ = height;
  center_ = center;
  Reshape();
}

Geometry CapsuleCollider::Build(Vec3 scale) const {
  const Vec3 size = glm::abs(Vec3(radius_, height_, radius_) * scale);
  const float radius = std::max({size.x, size.z, kThinnest});
  // Bullet wants the distance between the centres of the caps, not the full height: height 2 with
  // radius 0.5 leaves 1.
  const float between = std::max(size.y - 2 * radius, kThinnest);
  return {nullptr, std::make_unique<btCapsuleShape>(radius, between), Pose{center_ * scale}};
}

Geometry MeshCollider::Build(Vec3 scale) const {
  if (!mesh_ || mesh_->Empty()) return {};
  return kind_ == Kind::Convex ? Hull(*mesh_, scale) : Triangles(mesh_, scale);
}

}  // namespace boleia
