// A scene object: a name, a place in the hierarchy and in space, and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Scene;

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
inline constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask LayerBit(int layer) { return 1u << layer; }

// Searches see only active objects unless told otherwise.
enum class Search { Active, IncludeInactive };

class Object final : public Referable {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  // 0..31

  Scene& scene() const { return scene_; }
  // "Truck/Cab/Wheel".
  std::string Path() const;
  void SetLayerRecursively(int newLayer);

  // Hierarchy.

  // A new child, on this object's layer.
  Object& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});
  Object* Parent() const { return parent_; }
  Object& Root();
  const std::vector<Object*>& Children() const { return children_; }
  // Keeps the pose in the world, unless told to keep the local one.
  enum class Keep { World, Local };
  void SetParent(Object* parent, Keep keep = Keep::World);
  // True of the object itself too.
  bool IsWithin(const Object& ancestor) const;
  // By a path of names such as "Canvas/Default/volant", active or not; null if there is none.
  Object* Find(std::string_view path) const;
  // This object and all below it, parents first.
  template <class Visitor>
  void Visit(Visitor&& visitor) {
    visitor(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
  }

  // Life.

  bool ActiveSelf() const { return activeSelf_; }
  // Switched on, and so are all its ancestors.
  bool Active() const { return active_; }
  void SetActive(bool active);
  // With its children, at the end of the frame.
  void Destroy();
  // For a root object: it survives scene loads.
  void KeepAcrossLoads() { kept_ = true; }

  // Space. Plain names are in the world; local ones are relative to the parent.

  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
  Vec3 LocalScale() const { return localScale_; }
  const Pose& LocalPose() const { return local_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation}); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalPose(const Pose& pose);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
  Vec3 Scale() const { return World().scale; }
  const Pose& WorldPose() const { return World().pose; }
  const Mat4& Matrix() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(const Pose& pose);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
  // Along and about the object's own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(local_.rotation * Euler(degrees)); }

  Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  // Components.

  // Its callbacks begin once the scene or template is built or the running callback has returned,
  // so there is time to fill its fields.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Adopt(std::move(component), CallbacksOf<T>()));
  }
  // Null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }
  // A scene error if there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    throw SceneError("'" + Path() + "' has no " + TypeName(typeid(T)));
  }
  // These three look at the object itself first.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    T* found = Get<T>();
    for (const Object* child : children_) {
      if (!found && child->SeenFromParent(search)) found = child->GetInChildren<T>(search);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> found;
    Collect(found, search);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  bool Listens(Callback callback) const { return callbacks_ & Bit(callback); }
  // Calls `deliver` with each created component that overrides the callback, enabled or not.
  template <class Deliver>
  void Notify(Callback callback, Deliver&& deliver) {
    if (!Listens(callback)) return;
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (component.callbacks_ & Bit(callback) && component.created_ && component.admitted_) {
        component.Guarded([&] { deliver(component); });
      }
    }
  }

 private:
  friend class Scene;

  struct Placement {
    Pose pose;
    Vec3 scale;
    Mat4 matrix;
  };

  Object(Scene& scene, std::string name) : name(std::move(name)), scene_(scene) {}

  const Placement& World() const {
    if (stale_) Recompute();
    return world_;
  }
  void Recompute() const;
  void Moved();
  // Those children whose slots are in the mask, in order.
  void MoveChildren(uint32_t slots);
  // Whether a component here or below hears of moves; kept until something joins the branch.
  bool HearsMovesBelow();
  void ForgetMovesHeard();
  void Unlink(Object* child);
  void ForgetExpiredChildren();
  void RefreshActive();
  Component& Adopt(std::unique_ptr<Component> component, uint32_t callbacks);
  // A final class has no subclasses, so the exact type answers, and far more cheaply than a cast.
  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_final_v<T>) {
      return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }
  bool SeenFromParent(Search search) const { return activeSelf_ || search != Search::Active; }
  template <class T>
  void Collect(std::vector<T*>& found, Search search) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
    for (const Object* child : children_) {
      if (child->SeenFromParent(search)) child->Collect(found, search);
    }
  }

  Scene& scene_;
  Object* parent_ = nullptr;
  // What a move reads, in one line of the cache: drawing a frame empties the caches, and a move
  // visits every object below the one moved.
  alignas(64) std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Children by slot, the last slot standing for all from there on. Read: those read since this
  // object last moved, the only ones that can be fresh. Hearing: those whose branches hear of
  // moves. All else below is stale already, and hears nothing.
  uint32_t readBelow_ = 0;
  uint32_t hearingBelow_ = 0;
  uint32_t callbacks_ = 0;
  mutable bool stale_ = true;
  enum class Heard : uint8_t { Unknown, No, Yes } movesHeard_ = Heard::Unknown;
  bool active_ = true;
  uint8_t slot_ = 0;  // in the parent's masks
  Pose local_;
  Vec3 localScale_{1};
  mutable Placement world_;
  bool activeSelf_ = true;
  bool kept_ = false;
};

}  // namespace boleia
