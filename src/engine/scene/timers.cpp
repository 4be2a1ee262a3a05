/*
 * Keeps routines and delayed calls in one list and runs those that are due. Start runs a routine
 * up to its first wait at once, while Call only schedules; RunDue does the rest. A null owner
 * marks a stopped timer, which RunDue resets and moves to spare_ for Add to reuse.
 */
#include "engine/scene/timers.h"

#include <memory_resource>

#include "engine/scene/scene.h"

namespace boleia {
namespace {

// Sixty frames of 1/60 s must make a second, whichever way the sum was rounded.
constexpr double kRounding = 1e-5;

// The pool has no locking, so routines must not be created or destroyed on several threads at
// once.
std::pmr::memory_resource& RoutineFrames() {
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return RoutineFrames().allocate(size); }

void Routine::promise_type::operator delete(void* frame, size_t size) {
  RoutineFrames().deallocate(frame, size);
}

Timers::Timer& Timers::Add(Component& owner) {
  if (spare_.empty()) spare_.emplace_back();
  timers_.splice(timers_.end(), spare_, spare_.begin());
  Timer& timer = timers_.back();
  timer.owner = &owner;
  timer.id = static_cast<TimerId>(++lastId_);
  return timer;
}

TimerId Timers::Start(Component& owner, Routine routine) {
  Timer& timer = Add(owner);
  timer.routine = std::move(routine);
  Resume(timer);
  return timer.id;
}

TimerId Timers::Call(Component& owner, float delay, float period, std::function<void()> call) {
  Timer& timer = Add(owner);
  timer.call = std::move(call);
  timer.period = period;
  Schedule(timer, Seconds(delay));
  return timer.id;
}

void Timers::Stop(TimerId id) {
  for (Timer& timer : timers_) {
    // The timer may be the one now running, so its routine must not be destroyed here.
    if (timer.id == id) timer.owner = nullptr;
  }
}

void Timers::StopRoutines(const Component& owner) {
  for (Timer& timer : timers_) {
    if (timer.owner == &owner && !timer.call) timer.owner = nullptr;
  }
}

void Timers::StopCalls(const Component& owner) {
  for (Timer& timer : timers_) {
    if (timer.owner == &owner && timer.call) timer.owner = nullptr;
  }
}

void Timers::Schedule(Timer& timer, Wait wait) const {
  timer.realTime = wait.realTime;
  timer.due = (wait.realTime ? clock_.realNow : clock_.now) + wait.seconds;
  timer.setInFrame = clock_.frame;
}

bool Timers::IsDue(const Timer& timer) const {
  const double now = timer.realTime ? clock_.realNow : clock_.now;
  // Even a zero wait is held until the frame number changes.
  return timer.owner && timer.setInFrame != clock_.frame && now + kRounding >= timer.due;
}

void Timers::Resume(Timer& timer) {
  const Routine::Handle handle = timer.routine.handle_;
  timer.owner->Guarded([&] { handle.resume(); });
  if (handle.done()) timer.owner = nullptr;
  Schedule(timer, handle.promise().wait);
}

void Timers::Fire(Timer& timer) {
  timer.owner->Guarded(timer.call);
  if (timer.period <= 0) timer.owner = nullptr;
  // Counted from the old due time, so lateness does not build up: due at 1.0 with period 0.5 and
  // fired at 1.02, it is next due at 1.5.
  timer.due += timer.period;
}

void Timers::RunDue() {
  for (auto next = timers_.begin(); next != timers_.end();) {
    const auto timer = next;
    if (IsDue(*timer)) timer->call ? Fire(*timer) : Resume(*timer);
    // Advanced before the splice below moves this node to the other list.
    ++next;
    if (timer->owner) continue;
    *timer = {};
    spare_.splice(spare_.end(), timers_, timer);
  }
}

}  // namespace boleia
