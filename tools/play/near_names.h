// The message for a name that was not found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boleia {

// "no scene 'mneu'; nearest: menu, shop".
std::string NoSuchName(std::string_view kind, std::string_view name,
                       std::vector<std::string> known);

}  // namespace boleia
