/*
 * Takes a component through its life. Refresh compares the state it should be in with what it was
 * last told and delivers the callbacks between; SetEnabled and Finish go through it. Timers and
 * destruction are handed to the scene.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace boleia {

Component::Scope::Scope(Component& component) : engine_(component.engine()) {
  ++engine_.scene.depth_;
}

Component::Scope::~Scope() { --engine_.scene.depth_; }

void Component::Report(const std::exception& error) const {
  Log(LogLevel::SceneError,
      fmt::format("{} on '{}': {}", TypeName(typeid(*this)), object_->Path(), error.what()));
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Refresh();
}

void Component::Refresh() {
  if (!admitted_) return;
  if (!created_ && object_->Active()) {
    created_ = true;
    Guarded([this] { OnCreate(); });
  }
  // Comes before the return below, because a disabled component can have routines too.
  if (hasTimers_ && !object_->Active()) StopAllRoutines();

  const bool run = created_ && enabled_ && object_->Active();
  // `running_` changes before the callback, so a Refresh from inside it sees the new state and
  // doesn't deliver it twice.
  if (std::exchange(running_, run) == run) return;
  engine_->scene.Enlist(*this);
  Guarded([&] { run ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (Expired()) return;
  // OnDisable needs `admitted_` still set, as Refresh does nothing without it. Clearing it next
  // keeps OnDestroy from enabling the component again. Timers go after that, to catch those
  // OnDestroy starts.
  SetEnabled(false);
  admitted_ = false;
  if (created_) Guarded([this] { OnDestroy(); });
  if (hasTimers_) {
    StopAllRoutines();
    CancelCalls();
  }
  Expire(object_->name);
}

void Component::Destroy() { engine_->scene.doomedComponents_.emplace_back(this); }

TimerId Component::StartRoutine(Routine routine) {
  if (!object_->Active()) return TimerId::None;
  hasTimers_ = true;
  return engine_->scene.timers_.Start(*this, std::move(routine));
}

TimerId Component::CallAfter(float seconds, std::function<void()> call) {
  return CallEvery(seconds, 0, std::move(call));
}

TimerId Component::CallEvery(float firstDelay, float period, std::function<void()> call) {
  hasTimers_ = true;
  return engine_->scene.timers_.Call(*this, firstDelay, period, std::move(call));
}

void Component::StopAllRoutines() { engine_->scene.timers_.StopRoutines(*this); }
void Component::CancelCalls() { engine_->scene.timers_.StopCalls(*this); }
void Component::Stop(TimerId routineOrCall) { engine_->scene.timers_.Stop(routineOrCall); }

}  // namespace boleia
