/*
 * Converts between keys and their names through one table, in which a key's value is its position.
 * The names must therefore keep the order of Key; the assertion below them compares only the
 * count, so two swapped names would go unnoticed.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <iterator>

namespace boleia {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Home", "End",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Mouse0", "Mouse1", "Mouse2"};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

}  // namespace

std::string_view KeyName(Key key) { return kNames[static_cast<size_t>(key)]; }

std::optional<Key> KeyNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  // The position is the key: "C" is found at 2, the value of Key::C.
  return static_cast<Key>(found - kNames);
}

}  // namespace boleia
