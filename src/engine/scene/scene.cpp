/*
 * Owns the live objects and drives their components from creation to release. A new component
 * waits in new_ until AdmitFrom admits it; Enlist puts components in the lists that Run walks,
 * where those without their first frame are passed over. Doomed objects and components gather
 * until they are disabled, finished and freed together, after which EndFrame builds the next scene
 * if one was asked for. Callbacks may add or doom more meanwhile, so the loops take batches or
 * walk by index.
 */
#include "engine/scene/scene.h"

namespace boleia {
namespace {

constexpr size_t kRunAhead = 4;

// Indexed by the Callback value, which is also the bit number in callbacks_, so the order here
// must match the enum.
constexpr void (Component::*kPhaseCalls[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                &Component::OnAnimate, &Component::OnAfterFrame};

// Matches whole names from the end upwards: for "Cab/Wheel", Wheel is cut off, the slash ending
// "Cab/" sends "Cab" to the parent, and a match there empties the path.
bool PathEndsWith(const Object* object, std::string_view path) {
  if (!object || !path.ends_with(object->name)) return false;
  path.remove_suffix(object->name.size());
  if (path.empty()) return true;
  return path.back() == '/' && PathEndsWith(object->Parent(), path.substr(0, path.size() - 1));
}

Object* FirstOf(const std::vector<Object*>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

Object& Scene::Add(std::string name, Vec3 position, Quat rotation) {
  Object& object = *objects_.emplace_back(new Object(*this, std::move(name)));
  object.SetLocalPose({position, rotation});
  return object;
}

Object& Scene::Instantiate(const Template& from, std::optional<Pose> pose) {
  if (!from) throw SceneError("instantiated an empty template");
  // Components already waiting stay so; only those the template makes, from this index on, are
  // admitted here.
  const size_t first = new_.size();
  Object& copy = from(*this);
  if (pose) copy.SetPose(*pose);
  AdmitFrom(first);
  return copy;
}

std::vector<Object*> Scene::FindAllNamed(std::string_view name, Search search) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (Seen(*object, search) && PathEndsWith(object.get(), name)) found.push_back(object.get());
  }
  return found;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (Seen(*object, Search::Active) && object->tag == tag) found.push_back(object.get());
  }
  return found;
}

Object* Scene::Find(std::string_view name, Search search) const {
  return FirstOf(FindAllNamed(name, search));
}

Object* Scene::FindWithTag(std::string_view tag) const { return FirstOf(FindAllWithTag(tag)); }

void Scene::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> Scene::RegisteredNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

void Scene::Load(const std::string& name) {
  if (!builders_.contains(name)) throw SceneError("there is no scene '" + name + "'");
  next_ = name;
}

void Scene::LoadNow(const std::string& name) {
  Load(name);
  EndFrame();
}

void Scene::EndFrame() {
  DestroyDoomed();
  if (!next_) return;
  // The request is cleared before the old scene is torn down, so a Load made during the change
  // stays for the next EndFrame.
  name_ = *std::exchange(next_, std::nullopt);
  for (const auto& object : objects_) {
    if (!object->parent_ && !object->kept_) object->Destroy();
  }
  DestroyDoomed();
  unloaded();
  loadProgress(0);
  builders_.at(name_)(*this);
  AdmitNew();
}

void Scene::Clear() {
  // Callbacks may add objects while others are destroyed, so this repeats until none is left.
  while (!objects_.empty()) {
    for (const auto& object : objects_) {
      if (!object->parent_) object->Destroy();
    }
    DestroyDoomed();
  }
}

void Scene::Announce(Component& component) {
  component.engine_ = &engine_;
  component.order_ = ++componentsMade_;
  new_.emplace_back(component);
}

void Scene::AdmitNew() {
  if (depth_ == 0 && !new_.empty()) AdmitFrom(0);
}

void Scene::AdmitFrom(size_t first) {
  // What these callbacks add in their turn makes the next batch.
  while (first < new_.size()) {
    // A copy, since callbacks can grow new_ while the batch is being walked.
    const std::vector<Ref<Component>> batch(new_.begin() + first, new_.end());
    new_.resize(first);
    // All are admitted before the first is refreshed, because Notify passes over components not
    // yet admitted.
    for (const Ref<Component>& component : batch) {
      if (component) component->admitted_ = true;
    }
    for (const Ref<Component>& component : batch) {
      if (component) component->Refresh();
    }
  }
}

void Scene::Enlist(Component& component) {
  if (component.running_ && !component.started_) unstarted_.emplace_back(component);
  for (size_t phase = 0; phase < phases_.size(); ++phase) {
    const uint32_t bit = 1u << phase;
    if (!(component.callbacks_ & bit)) continue;
    phases_[phase].tidy = false;
    // The bit in listed_ keeps a component from appearing twice when it stops and runs again
    // before the next Tidy.
    if (!(component.listed_ & bit)) phases_[phase].components.push_back(&component);
    component.listed_ |= bit;
  }
}

void Scene::Tidy(size_t phase) {
  if (std::exchange(phases_[phase].tidy, true)) return;
  std::erase_if(phases_[phase].components, [=](Component* component) {
    if (!component->running_) component->listed_ &= ~(1u << phase);
    return !component->running_;
  });
  std::ranges::sort(phases_[phase].components, {}, &Component::order_);
}

void Scene::RunFirstFrames() {
  AdmitNew();
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // One that has stopped keeps started_ false and can be enlisted again; one enlisted twice
    // before its start gets OnFirstFrame only once.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    component->Guarded([=] { component->OnFirstFrame(); });
    AdmitNew();
  }
  unstarted_.clear();
}

void Scene::Run(Callback callback) {
  RunFirstFrames();
  const auto phase = static_cast<size_t>(callback);
  Tidy(phase);
  const std::vector<Component*>& components = phases_.at(phase).components;
  // The count is fixed at the start, so components enlisted by these callbacks wait for the next
  // run; indexing survives the vector's growth.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    // Each waits on memory; those a few ahead are asked for meanwhile.
    if (i + kRunAhead < count) __builtin_prefetch(components[i + kRunAhead]);
    Component& component = *components[i];
    if (!component.running_ || !component.started_) continue;
    component.Guarded([&] { (component.*kPhaseCalls[phase])(); });
    AdmitNew();
  }
}

void Scene::RunTimers() {
  timers_.RunDue();
  AdmitNew();
}

// Everything doomed is disabled, then told, and only then freed, so that each of these callbacks
// still finds the objects around it.
void Scene::DestroyDoomed() {
  if (doomedObjects_.empty() && doomedComponents_.empty()) return;
  // Each pass empties the lists first, so whatever its callbacks doom lands in the next pass.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    std::vector<Object*> objects;
    std::vector<Ref<Component>> components = std::exchange(doomedComponents_, {});
    for (const Ref<Object>& root : std::exchange(doomedObjects_, {})) {
      if (root) root->Visit([&](Object& object) { objects.push_back(&object); });
    }
    for (const Object* object : objects) {
      for (const auto& component : object->components_) components.emplace_back(component.get());
    }
    for (const Ref<Component>& component : components) {
      if (component) component->SetEnabled(false);
    }
    for (const Ref<Component>& component : components) {
      if (component) component->Finish();
    }
    // Objects expire last, so references to them still work in the callbacks above; their memory
    // stays until FreeExpired.
    for (Object* object : objects) object->Expire(object->name);
  }
  FreeExpired();
}

void Scene::FreeExpired() {
  // The phase lists hold plain pointers, so stopped components must leave them before being freed.
  for (size_t phase = 0; phase < phases_.size(); ++phase) Tidy(phase);
  for (const auto& object : objects_) {
    // Catches a child attached after its parent's branch was collected.
    if (object->parent_ && object->parent_->Expired()) object->Expire(object->name);
    object->ForgetExpiredChildren();
    std::erase_if(object->components_, [](const auto& component) { return component->Expired(); });
  }
  std::erase_if(objects_, [](const auto& object) { return object->Expired(); });
}

}  // namespace boleia
