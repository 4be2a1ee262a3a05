// The controls that give a vehicle a skin.
#pragma once

#include <string>

namespace boleia {

class Object;
struct VehicleBody;

// Adds about 470 units of rows to a column at least 340 wide. `id` names the vehicle in the save.
// The saved skin comes back at the start, whether or not the column is showing.
void AddSkinControls(Object& column, const VehicleBody& body, const std::string& id);

}  // namespace boleia
