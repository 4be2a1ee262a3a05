/*
 * Gives types short readable names and throws the errors for misused references.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace boleia {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = full ? full.get() : type.name();
  // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

void RefBase::Fail() const {
  if (!life_) throw SceneError("used an empty reference");
  throw SceneError("used '" + life_->lastName + "', which has been destroyed");
}

}  // namespace boleia
