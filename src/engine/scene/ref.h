// Checked references to objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace boleia {

// A fault in a scene's wiring. The loop logs it, naming the component that ran, and goes on.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string TypeName(const std::type_info& type);

// What a Ref can point at.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { life_->alive = false; }
  void Expire(std::string name) { *life_ = {false, std::move(name)}; }
  bool Expired() const { return !life_->alive; }

 private:
  friend class RefBase;
  struct Life {
    bool alive = true;
    std::string lastName;
  };
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

class RefBase {
 public:
  // False when empty or destroyed.
  explicit operator bool() const { return life_ && life_->alive; }

 protected:
  RefBase() = default;
  explicit RefBase(Referable* target) : target_(target), life_(target ? target->life_ : nullptr) {}
  [[noreturn]] void Fail() const;

  Referable* target_ = nullptr;

 private:
  std::shared_ptr<const Referable::Life> life_;
};

// Using an empty or destroyed one throws a SceneError. T may be incomplete where a Ref is declared.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  Ref(T& target) : RefBase(&target) {}
  template <class U>
  requires(!std::same_as<T, U> && std::derived_from<U, T>) Ref(const Ref<U>& other)
      : RefBase(other) {}

  // Null when empty or destroyed.
  T* Get() const { return *this ? static_cast<T*>(target_) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) Fail();
    return *static_cast<T*>(target_);
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace boleia
