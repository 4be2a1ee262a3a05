/*
 * Splits the text at its first x and accepts it only if both halves are whole numbers within the
 * limits.
 */
#include "engine/core/size_text.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace boleia {
namespace {

constexpr int kSmallest = 64;
constexpr int kLargest = 8192;

bool ParseSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  // Every character must be used: "1280x720x2" leaves "720x2" for the height, which parses as 720
  // but stops early and is refused.
  return error == std::errc() && end == text.end() && side >= kSmallest && side <= kLargest;
}

}  // namespace

Size ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  Size size;
  if (cross != text.npos && ParseSide(text.substr(0, cross), size.x) &&
      ParseSide(text.substr(cross + 1), size.y)) {
    return size;
  }
  throw std::runtime_error(fmt::format(
      "'{}' is not a size such as 1280x720, each side from {} to {}", text, kSmallest, kLargest));
}

}  // namespace boleia
