// The answer to `state`.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace boleia {

class Player;

nlohmann::ordered_json DescribeState(Player& player);

}  // namespace boleia
