// Reads the files of data/vehicles into a vehicle's settings.
#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"

namespace boleia {

class Engine;
class ZorvVehicleController;

// A vehicle's file and those that it is `like`, the base first: each overrides the ones before.
using Tuning = std::vector<Data>;

Tuning LoadTuning(Engine& engine, const std::string& kind);

// The groups that say how it drives. Its wheels must exist.
void ReadDrivingSettings(const Data& file, ZorvVehicleController& vehicle);

}  // namespace boleia
