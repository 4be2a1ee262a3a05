// The objects that exist now: how they are made, found, called back, destroyed and replaced by
// those of another scene.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/timers.h"

namespace boleia {

// Builds one copy of something and returns its root.
using Template = std::function<Object&(Scene&)>;

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  Scene(Engine& engine, const Clock& clock) : engine_(engine), timers_(clock) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  Object& Add(std::string name, Vec3 position = {}, Quat rotation = {});
  // The copy has had OnCreate and OnEnable by the time it is returned.
  Object& Instantiate(const Template& from, std::optional<Pose> pose = {});

  // Searches go through every object in the order of creation: not for every frame.

  // By name, or by the end of its path: "Cab/Wheel".
  Object* Find(std::string_view name, Search search = Search::Active) const;
  std::vector<Object*> FindAllNamed(std::string_view name, Search search = Search::Active) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* Find(Search search = Search::Active) const {
    for (const auto& object : objects_) {
      if (T* found = Seen(*object, search) ? object->Get<T>() : nullptr) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(Search search = Search::Active) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (!Seen(*object, search)) continue;
      for (const auto& component : object->components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    }
    return found;
  }
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

  // Loading.

  void Register(std::string name, Builder builder);
  std::vector<std::string> RegisteredNames() const;
  const std::string& Name() const { return name_; }
  // At the end of the frame. An unknown name is a scene error.
  void Load(const std::string& name);
  void LoadNow(const std::string& name);
  // Fired with 0 before a scene is built; a slow builder fires it as it goes, up to 1.
  Event<float> loadProgress;
  // The old scene's objects are gone and the new one's are not yet built.
  Event<> unloaded;

  // The loop's side.

  // Gives new components their OnCreate and OnEnable. The loop does so after every callback.
  void AdmitNew();
  void RunFirstFrames();
  void Run(Callback phase);
  void RunTimers();
  void EndFrame();
  // Destroys everything, kept objects too.
  void Clear();

 private:
  friend class Component;
  friend class Object;

  // The components that get one per-frame callback, in the order of creation.
  struct Phase {
    std::vector<Component*> components;
    bool tidy = true;
  };

  static bool Seen(const Object& object, Search search) {
    return !object.Expired() && (object.Active() || search != Search::Active);
  }
  void Announce(Component& component);
  void AdmitFrom(size_t first);
  void Enlist(Component& component);
  void Tidy(size_t phase);
  void DestroyDoomed();
  void FreeExpired();

  Engine& engine_;
  std::vector<std::unique_ptr<Object>> objects_;
  Timers timers_;
  std::array<Phase, 4> phases_;
  std::vector<Ref<Component>> new_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Component*> refreshStack_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::map<std::string, Builder> builders_;
  std::string name_;
  std::optional<std::string> next_;
  uint64_t componentsMade_ = 0;
  int depth_ = 0;  // callbacks now running
};

}  // namespace boleia
