// What a board's jobs put on the truck or behind it. Everything starts hidden.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia {

class CargoBoard;

// Those that the board's routes name, made to fit the vehicle of that model.
void AddCargoModels(CargoBoard& board, const Vehicle& truck, const std::string& modelName);
void AddTrailers(CargoBoard& board, const Vehicle& truck);

// Whether a route may name this as what it loads: a cargo model for the rigid trucks, a trailer or
// its reefer bodywork for the hauler.
bool IsCargoModel(std::string_view name);
bool IsTrailerLoad(std::string_view name);

}  // namespace boleia
