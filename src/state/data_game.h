// The player's progress: the working copy that every scene shares, and the object that loads it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class Preferences;

inline constexpr int kVehicleCount = 22;

// `ProgressOf(engine()).Result -= 80`. Read from the store on first use, so that nothing can save
// zeros over it, whichever scene comes first.
struct Progress {
  float Result = 0;           // the balance in reais; may be negative. A money display saves it
  int SelectionIndexCar = 0;  // the vehicle that the shop shows; never saved
  // By vehicle number less one. The float is what is saved, and exactly 1 means owned.
  std::array<float, kVehicleCount> CarroFloat{};
  std::array<bool, kVehicleCount> Carro{};

  // Part of the save's format, though nothing reads them.
  float SuspensionRear = 0, SuspensionFront = 0;
  int RodasIndex = 0, IndexCaixas = 0, PersonagemAInstanciar = 0;
  float FixaFloat = 0, MediaFloat = 0, BaixaFloat = 0, OriginalFloat = 0;
  float UsarFixaFloat = 0, UsarMediaFloat = 0, UsarBaixaFloat = 0, UsarOriginalFloat = 0;

  explicit Progress(Engine& engine);
  // A key that the store lacks is written with the present value.
  void Load(Preferences& prefs);
  void SaveBalance(Preferences& prefs) const;
  void SaveVehicles(Preferences& prefs) const;
};

Progress& ProgressOf(Engine& engine);

// Adds one to a stored count such as "Entregas", and returns it.
int CountOne(Preferences& prefs, const std::string& key);

// Keeps its object, which is tagged "DATA", across scene loads, and leaves only one so tagged.
class DATA : public Component {
 public:
  static constexpr const char* kTag = "DATA";
  std::vector<Ref<Object>> Datas;

  void OnCreate() override;
};

class DataGame : public DATA {
 public:
  void OnFirstFrame() override;
};

}  // namespace boleia
