// The controls that give a vehicle a skin.
#pragma once

#include <string>

namespace boleia {

class Object;
struct VehicleBody;

// Adds rows to a column at least 340 wide, and two sliders to the column `finish`. `id` names the
// vehicle in the save.
// The saved skin comes back at the start, whether or not the column is showing.
void AddSkinControls(Object& column, Object& finish, const VehicleBody& body,
                     const std::string& id);

}  // namespace boleia
