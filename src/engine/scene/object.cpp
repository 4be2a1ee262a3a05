#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace boleia {
namespace {

// An axis scaled to nothing has no inverse; it gives 0.
Vec3 Divided(Vec3 a, Vec3 scale) {
  return a * Vec3(Ratio(1, scale.x), Ratio(1, scale.y), Ratio(1, scale.z));
}

}  // namespace

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetLayerRecursively(int newLayer) {
  Visit([=](Object& object) { object.layer = newLayer; });
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
  Object& child = scene_.Add(std::move(childName), localPosition, localRotation);
  child.layer = layer;
  child.SetParent(this, Keep::Local);
  return child;
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  if (parent && parent->IsWithin(*this)) throw SceneError("'" + name + "' cannot contain itself");
  const Placement before = World();
  if (parent_) parent_->Unlink(this);
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->freshBelow_ = true;
    parent_->ForgetMovesHeard();
  }
  if (keep == Keep::World) {
    localScale_ = parent_ ? Divided(before.scale, parent_->Scale()) : before.scale;
    SetPose(before.pose);
  }
  Moved();
  RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

// The whole branch changes before any component hears of it.
void Object::RefreshActive() {
  if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
  std::vector<Component*>& waiting = scene_.refreshStack_;
  const size_t first = waiting.size();
  Visit([&](Object& object) {
    object.active_ = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    for (const auto& component : object.components_) waiting.push_back(component.get());
  });
  std::ranges::sort(waiting.begin() + first, waiting.end(), {}, &Component::order_);
  for (size_t i = first, end = waiting.size(); i < end; ++i) waiting[i]->Refresh();
  waiting.resize(first);
}

void Object::Destroy() { scene_.doomedObjects_.emplace_back(this); }

void Object::SetLocalPose(const Pose& pose) {
  if (pose.position == local_.position && pose.rotation == local_.rotation) return;
  if (!IsFinite(pose.position) || !std::isnormal(glm::dot(pose.rotation, pose.rotation))) {
    throw SceneError("'" + Path() + "' was given a pose that is not a number");
  }
  // What is worked out from a world pose is seldom of unit length, and then unchanged only once
  // normalised.
  const Quat rotation = glm::normalize(pose.rotation);
  if (pose.position == local_.position && rotation == local_.rotation) return;
  local_ = {pose.position, rotation};
  Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) Moved();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Pose& pose) {
  if (!parent_) return SetLocalPose(pose);
  SetLocalPose({parent_->InverseTransformPoint(pose.position),
                Inverse(parent_->Rotation()) * pose.rotation});
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Divided(Inverse(local_.rotation) * (inParent - local_.position), localScale_);
}

void Object::Recompute() const {
  world_ = {local_, localScale_, local_.Matrix(localScale_)};
  if (parent_) {
    const Placement& above = parent_->World();
    world_.matrix = above.matrix * world_.matrix;
    world_.pose = {world_.matrix[3], above.pose.rotation * local_.rotation};
    world_.scale *= above.scale;
  }
  stale_ = false;
  if (parent_) parent_->freshBelow_ = true;
}

void Object::Moved() {
  // All that is below a stale object is stale too, and has been told so, so only those that hear
  // of every move need more. A hidden branch has nothing in the world.
  if (!std::exchange(stale_, true)) {
    // If no child has been read since the last visit, all below are stale already.
    const bool fresh = std::exchange(freshBelow_, false);
    if (!fresh) HearsMovesBelow();
    for (Object* child : fresh ? children_ : hearing_) child->Moved();
    Notify(Callback::Unsettled, [](Component& component) { component.OnUnsettled(); });
  } else if (active_ && HearsMovesBelow()) {
    for (Object* child : hearing_) child->Moved();
  } else {
    return;
  }
  Notify(Callback::Moved, [](Component& component) { component.OnMoved(); });
}

bool Object::HearsMovesBelow() {
  if (movesHeard_ == Heard::Unknown) {
    hearing_.clear();
    for (Object* child : children_) {
      if (child->HearsMovesBelow()) hearing_.push_back(child);
    }
    movesHeard_ = Listens(Callback::Moved) || !hearing_.empty() ? Heard::Yes : Heard::No;
  }
  return movesHeard_ == Heard::Yes;
}

// A branch that joins may hear where the one above it did not.
void Object::ForgetMovesHeard() {
  for (Object* object = this; object; object = object->parent_) {
    object->movesHeard_ = Heard::Unknown;
  }
}

void Object::Unlink(Object* child) {
  std::erase(children_, child);
  std::erase(hearing_, child);
}

Component& Object::Adopt(std::unique_ptr<Component> component, uint32_t callbacks) {
  Component& adopted = *components_.emplace_back(std::move(component));
  adopted.object_ = this;
  adopted.callbacks_ = callbacks;
  callbacks_ |= callbacks;
  if (callbacks & Bit(Callback::Moved)) ForgetMovesHeard();
  scene_.Announce(adopted);
  return adopted;
}

}  // namespace boleia
