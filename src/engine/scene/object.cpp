/*
 * Keeps the tree of objects, with their activity and their places in the world. World placements
 * are worked out when read: Moved marks them stale, and Recompute fills them in and notes in the
 * parent's `readBelow_` that this child was read. The next move then goes down only to children
 * read since the last one and to those with listeners for every move, found through
 * `hearingBelow_`. Both masks have a bit for each child's slot, so slots and masks must change
 * together.
 */
#include "engine/scene/object.h"

#include <bit>

#include "engine/scene/scene.h"

namespace boleia {
namespace {

// Children 0 to 30 have a bit of their own in a 32-bit mask; those from 31 on share the last.
constexpr size_t kLastSlot = 31;

uint8_t SlotOf(size_t index) { return static_cast<uint8_t>(std::min(index, kLastSlot)); }
uint32_t SlotBit(size_t index) { return 1u << SlotOf(index); }

// The slots once the child at `index` has gone and those after it have moved up. The last slot,
// which stands for all from there on, stays as it was.
uint32_t WithoutSlot(uint32_t slots, size_t index) {
  if (index >= kLastSlot) return slots;
  // With slots 1011 and index 1, `before` is 0001: bit 0 stays, bit 3 moves to 2, and the result
  // is 0101. The last bit is also copied to slot 30, where child 31 may now be.
  const uint32_t before = SlotBit(index) - 1;
  return (slots & before) | ((slots >> 1) & ~before) | (slots & SlotBit(kLastSlot));
}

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
  // Read while the old parent is still linked, since the place in the world depends on it.
  const Placement before = World();
  if (parent_) parent_->Unlink(this);
  parent_ = parent;
  if (parent_) {
    slot_ = SlotOf(parent_->children_.size());
    parent_->children_.push_back(this);
    parent_->readBelow_ |= SlotBit(slot_);
    parent_->ForgetMovesHeard();
  }
  if (keep == Keep::World) {
    // A world scale of 2 under a parent scaled by 4 becomes 0.5. It is set before the pose, whose
    // change may already tell listeners of the move.
    localScale_ = parent_ ? Divided(before.scale, parent_->Scale()) : before.scale;
    SetPose(before.pose);
  }
  // Needed even if the local pose stayed the same, as the new parent alone changes the place in
  // the world. Activity follows last, so that components wake in their final place.
  Moved();
  RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    // Siblings may share a name: for "a/b", each child "a" is tried until one has a "b".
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
  // If this object's state stays the same, so does that of all below it.
  if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
  // A stack shared by nested calls: a callback that switches another object adds its components
  // above `first` and cuts the stack back when done. That may reallocate it, so the loop below
  // goes by index and a fixed end.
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
  // Also turns away a rotation of zero length, which can't be normalised. Nothing has been changed
  // yet when this throws.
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

// Undoes the steps from the root down, and at each object its position, then rotation, then scale.
// At x = 10 with a scale of 2 and no rotation or parent, 14 becomes 4 and then 2.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Divided(Inverse(local_.rotation) * (inParent - local_.position), localScale_);
}

void Object::Recompute() const {
  world_ = {local_, localScale_, local_.Matrix(localScale_)};
  if (parent_) {
    const Placement& above = parent_->World();
    world_.matrix = above.matrix * world_.matrix;
    // The position comes from the matrix, which has the parent's scale in it; the rotation is
    // multiplied apart, as scale would distort one taken from the matrix.
    world_.pose = {world_.matrix[3], above.pose.rotation * local_.rotation};
    world_.scale *= above.scale;
  }
  stale_ = false;
  // Without this bit the parent's next move would pass this object by and leave its placement out
  // of date.
  if (parent_) parent_->readBelow_ |= SlotBit(slot_);
}

void Object::Moved() {
  // All that is below a stale object is stale too, and has been told so, so only those that hear
  // of every move need more. A hidden branch has nothing in the world.
  if (!std::exchange(stale_, true)) {
    // Cleared here and set again as children are read. HearsMovesBelow has to run before
    // `hearingBelow_` is used, because it brings that mask up to date.
    const uint32_t read = std::exchange(readBelow_, 0);
    MoveChildren(HearsMovesBelow() ? read | hearingBelow_ : read);
    Notify(Callback::Unsettled, [](Component& component) { component.OnUnsettled(); });
  } else if (active_ && HearsMovesBelow()) {
    // HearsMovesBelow counts this object's own listeners too, so the return below passes over no
    // listener on an active object.
    MoveChildren(hearingBelow_);
  } else {
    return;
  }
  Notify(Callback::Moved, [](Component& component) { component.OnMoved(); });
}

void Object::MoveChildren(uint32_t slots) {
  const size_t last = std::min(kLastSlot, children_.size());
  // Each round clears the lowest bit set: 101 visits children 0 and 2. Bits rise, so the first one
  // past the last child ends the loop; there can be such bits after ForgetExpiredChildren.
  for (uint32_t rest = slots & ~SlotBit(kLastSlot); rest; rest &= rest - 1) {
    const auto index = static_cast<size_t>(std::countr_zero(rest));
    if (index >= last) break;
    children_[index]->Moved();
  }
  if (!(slots & SlotBit(kLastSlot))) return;
  for (size_t i = kLastSlot; i < children_.size(); ++i) children_[i]->Moved();
}

bool Object::HearsMovesBelow() {
  if (movesHeard_ == Heard::Unknown) {
    hearingBelow_ = 0;
    // Goes through all the children even after one that hears, since the mask needs a bit for
    // each. The answer is kept until ForgetMovesHeard.
    for (size_t i = 0; i < children_.size(); ++i) {
      if (children_[i]->HearsMovesBelow()) hearingBelow_ |= SlotBit(i);
    }
    movesHeard_ = Listens(Callback::Moved) || hearingBelow_ ? Heard::Yes : Heard::No;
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
  const auto found = std::ranges::find(children_, child);
  if (found == children_.end()) return;
  const auto index = static_cast<size_t>(found - children_.begin());
  children_.erase(found);
  // Later children move up by one, and the masks with them; otherwise a bit would stand for the
  // wrong child.
  for (size_t i = index; i < children_.size(); ++i) children_[i]->slot_ = SlotOf(i);
  readBelow_ = WithoutSlot(readBelow_, index);
  hearingBelow_ = WithoutSlot(hearingBelow_, index);
}

// What is gone can only hear less, so what is above may go on thinking that it hears.
void Object::ForgetExpiredChildren() {
  if (std::erase_if(children_, [](const Object* child) { return child->Expired(); }) == 0) return;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = SlotOf(i);
  // Several may have gone at once, so all bits are set instead of shifted. That costs at most some
  // needless calls of Moved, while a missing bit would leave a placement out of date.
  readBelow_ = ~0u;
  movesHeard_ = Heard::Unknown;
}

Component& Object::Adopt(std::unique_ptr<Component> component, uint32_t callbacks) {
  Component& adopted = *components_.emplace_back(std::move(component));
  // Set before the scene hears of the component, as its callbacks rely on the object.
  adopted.object_ = this;
  adopted.callbacks_ = callbacks;
  callbacks_ |= callbacks;
  // Only listeners for every move count in the cached answers, so the other callbacks leave them
  // valid.
  if (callbacks & Bit(Callback::Moved)) ForgetMovesHeard();
  scene_.Announce(adopted);
  return adopted;
}

}  // namespace boleia
