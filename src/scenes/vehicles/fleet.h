// The vehicles that the shop sells, from data/fleet.toml.
#pragma once

#include <string>
#include <vector>

namespace boleia {

class Engine;

enum class FreightBoard { Fretes, FretesCarreta, Fretes1313, Backup };

struct FleetVehicle {
  int number = 0;    // from 1
  std::string kind;  // for AddVehicle; also the model's name, for AddVehicleBody
  std::string make, name, blurb;
  float price = 0;  // reais
  FreightBoard board = FreightBoard::Fretes;
};

// In the order of their numbers; read once and kept as long as the engine.
const std::vector<FleetVehicle>& LoadFleet(Engine& engine);

struct DataSheetRow {
  std::string caption, value;  // "Peso", "8,0 t"
};

// The figures that it really drives by. Builds no model.
std::vector<DataSheetRow> DataSheet(Engine& engine, const FleetVehicle& vehicle);

}  // namespace boleia
