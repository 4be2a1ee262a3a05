// Routines: coroutines that a component starts and the loop resumes.
//
//   Routine Blink() { lamp->SetActive(true); co_await Seconds(2); lamp->SetActive(false); }
//   StartRoutine(Blink());
//
// Take arguments by value: a routine outlives the call that started it.
#pragma once

#include <coroutine>
#include <cstddef>
#include <utility>

namespace boleia {

struct Wait {
  float seconds = 0;
  bool realTime = false;
};

// Every wait lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {0, true}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    // Pooled, because some routines start several times a second.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Timers;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Names a running routine or a delayed call, so that it can be stopped.
enum class TimerId : unsigned long long { None };

}  // namespace boleia
