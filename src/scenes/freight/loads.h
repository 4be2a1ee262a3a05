// What a board's jobs put on the truck or behind it. Everything starts hidden.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia {

class CargoBoard;

// Those that the board's routes name, made to fit the vehicle of that model.
void AddCargoModels(CargoBoard& board, const Vehicle& truck, const std::string& modelName);
void AddTrailers(CargoBoard& board, const Vehicle& truck);

}  // namespace boleia
