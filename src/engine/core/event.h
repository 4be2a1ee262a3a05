// A list of listeners, called in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace boleia {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    // A listener may add to the list or clear it, so each is called through a copy.
    for (size_t i = 0, count = listeners_.size(); i < count && i < listeners_.size(); ++i) {
      const Listener listener = listeners_[i];
      listener(args...);
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace boleia
