// The base of every behaviour. A component lives on an object, keeps its settings in public
// fields that a scene fills, and overrides the callbacks it needs; the others cost it nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace boleia {

class Collider;
class Engine;
class Object;
struct Collision;

// The callbacks that are delivered only to components that override them.
enum class Callback : uint8_t {
  PhysicsStep,
  Frame,
  Animate,
  AfterFrame,
  Moved,
  Unsettled,
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit,
};

constexpr uint32_t Bit(Callback callback) { return 1u << static_cast<int>(callback); }

class Component : public Referable {
 public:
  virtual ~Component() = default;

  // Neither is available in a constructor.
  Object& object() const { return *object_; }
  Engine& engine() const { return *engine_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: created, enabled and on an active object.
  bool Running() const { return running_; }
  // At the end of the frame.
  void Destroy();

  // Runs up to its first wait at once. Ends when the object is deactivated, and does not start
  // on an inactive one.
  TimerId StartRoutine(Routine routine);
  void StopAllRoutines();
  // In game time. Delayed calls go on while the component is disabled or its object inactive.
  TimerId CallAfter(float seconds, std::function<void()> call);
  TimerId CallEvery(float firstDelay, float period, std::function<void()> call);
  void CancelCalls();
  void Stop(TimerId routineOrCall);

  // Runs code on this component's behalf: a SceneError in it is logged under the component's name
  // and goes no further. For services that deliver events of their own.
  template <class Code>
  void Guarded(Code&& code) {
    const Scope scope(*this);
    try {
      code();
    } catch (const SceneError& error) {
      Report(error);
    } catch (const std::out_of_range& error) {
      Report(error);
    }
  }

  virtual void OnCreate() {}  // once, when first on an active object, enabled or not
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}  // once, before any of the next four
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnAnimate() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only if it was created

  // The object or an ancestor was moved, turned, scaled or given a new parent. Note it; no more.
  virtual void OnMoved() {}
  // The same, but only for the first move since the object's place in the world was last read:
  // for what reads it each time it has noted a move.
  virtual void OnUnsettled() {}

  // These also reach a disabled component. `other` is the very collider that touched.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 private:
  friend class Object;
  friend class Scene;

  // Counts nested callbacks, so that new components wait for the outermost to return.
  class Scope {
   public:
    explicit Scope(Component& component);
    ~Scope();

   private:
    Engine& engine_;
  };

  void Report(const std::exception& error) const;
  // Delivers whichever of OnCreate, OnEnable and OnDisable the present state calls for.
  void Refresh();
  void Finish();

  Object* object_ = nullptr;
  Engine* engine_ = nullptr;
  uint64_t order_ = 0;
  uint32_t callbacks_ = 0;
  uint32_t listed_ = 0;
  bool enabled_ = true;
  bool admitted_ = false;  // whoever added it has had the chance to fill its fields
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasTimers_ = false;
};

// The callbacks that T overrides. One that it only inherits is still a member of Component.
template <class T>
constexpr uint32_t CallbacksOf() {
  using Plain = void (Component::*)();
  using Trigger = void (Component::*)(Collider&);
  using Contact = void (Component::*)(const Collision&);
#define BOLEIA_IF_OVERRIDDEN(name, Inherited) \
  (requires { requires std::same_as<decltype(&T::On##name), Inherited>; } ? 0 : Bit(Callback::name))
  return BOLEIA_IF_OVERRIDDEN(PhysicsStep, Plain) | BOLEIA_IF_OVERRIDDEN(Frame, Plain) |
         BOLEIA_IF_OVERRIDDEN(Animate, Plain) | BOLEIA_IF_OVERRIDDEN(AfterFrame, Plain) |
         BOLEIA_IF_OVERRIDDEN(Moved, Plain) | BOLEIA_IF_OVERRIDDEN(Unsettled, Plain) |
         BOLEIA_IF_OVERRIDDEN(TriggerEnter, Trigger) | BOLEIA_IF_OVERRIDDEN(TriggerStay, Trigger) |
         BOLEIA_IF_OVERRIDDEN(TriggerExit, Trigger) |
         BOLEIA_IF_OVERRIDDEN(CollisionEnter, Contact) |
         BOLEIA_IF_OVERRIDDEN(CollisionStay, Contact) |
         BOLEIA_IF_OVERRIDDEN(CollisionExit, Contact);
#undef BOLEIA_IF_OVERRIDDEN
}

}  // namespace boleia
