// The scene's waiting routines and delayed calls.
#pragma once

#include <functional>
#include <list>

#include "engine/core/clock.h"
#include "engine/scene/routine.h"

namespace boleia {

class Component;

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  TimerId Start(Component& owner, Routine routine);
  // A period of 0 calls once.
  TimerId Call(Component& owner, float delay, float period, std::function<void()> call);
  void Stop(TimerId id);
  void StopRoutines(const Component& owner);
  void StopCalls(const Component& owner);

  void RunDue();

 private:
  struct Timer {
    Component* owner = nullptr;  // null once it has ended
    TimerId id = TimerId::None;
    Routine routine;
    std::function<void()> call;
    float period = 0;
    double due = 0;
    bool realTime = false;
    int64_t setInFrame = 0;
  };

  Timer& Add(Component& owner);
  void Schedule(Timer& timer, Wait wait) const;
  bool IsDue(const Timer& timer) const;
  void Resume(Timer& timer);
  void Fire(Timer& timer);

  const Clock& clock_;
  // Lists, so that a timer stays put while it starts others. Ended ones are used again.
  std::list<Timer> timers_;
  std::list<Timer> spare_;
  unsigned long long lastId_ = 0;
};

}  // namespace boleia
