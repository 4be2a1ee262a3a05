// The parts of AddVehicle that make it seen and heard. Each adds its objects and reads its own
// tables of the tuning.
#pragma once

#include "scenes/vehicles/tuning.h"
#include "scenes/vehicles/vehicle.h"

namespace boleia {

// sounds.cpp
void AddVehicleSounds(const Vehicle& vehicle, const Tuning& tuning);
// lamps.cpp
void AddVehicleLamps(const Vehicle& vehicle, const Tuning& tuning);
// traces.cpp: dents, smoke, dust and skid marks.
void AddVehicleTraces(const Vehicle& vehicle, const Tuning& tuning);
// instruments.cpp: the gauge panel and the dashboard's needles.
void AddVehicleInstruments(const Vehicle& vehicle, const Tuning& tuning);

}  // namespace boleia
