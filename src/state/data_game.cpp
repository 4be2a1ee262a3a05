/*
 * Moves the player's progress between the preference store and the one Progress that the engine
 * shares. Construction loads it, and the load also writes a default under each key the store
 * lacks. Changes then live in memory until SaveBalance or SaveVehicles writes them; the other
 * fields are loaded but not saved by either.
 */
#include "state/data_game.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace boleia {
namespace {

constexpr const char* kBalanceKey = "Dinheiro";

// Index 0 is stored as Carro1 and index 21 as Carro22.
std::string VehicleKey(int index) { return "Carro" + std::to_string(index + 1); }

void LoadOrCreate(Preferences& prefs, std::string_view key, float& value) {
  // The write comes first, so the read below finds a value either way and a new game keeps the
  // caller's default.
  if (!prefs.Has(key)) prefs.SetFloat(key, value);
  value = prefs.GetFloat(key);
}

void LoadOrCreate(Preferences& prefs, std::string_view key, int& value) {
  if (!prefs.Has(key)) prefs.SetInt(key, value);
  value = prefs.GetInt(key);
}

}  // namespace

Progress::Progress(Engine& engine) { Load(engine.prefs); }

void Progress::Load(Preferences& prefs) {
  LoadOrCreate(prefs, "Suspension", SuspensionFront);
  SuspensionRear = SuspensionFront;
  LoadOrCreate(prefs, "WheelTransform", RodasIndex);
  LoadOrCreate(prefs, "SomObject", IndexCaixas);
  LoadOrCreate(prefs, kBalanceKey, Result);
  for (int i = 0; i < kVehicleCount; ++i) LoadOrCreate(prefs, VehicleKey(i), CarroFloat[i]);
  LoadOrCreate(prefs, "SuspFixa", FixaFloat);
  LoadOrCreate(prefs, "SuspMedia", MediaFloat);
  LoadOrCreate(prefs, "SuspBaixa", BaixaFloat);
  LoadOrCreate(prefs, "SuspOriginal", OriginalFloat);
  LoadOrCreate(prefs, "UsarFixa", UsarFixaFloat);
  LoadOrCreate(prefs, "UsarBaixa", UsarBaixaFloat);
  LoadOrCreate(prefs, "UsarMedia", UsarMediaFloat);
  LoadOrCreate(prefs, "UsarOriginal", UsarOriginalFloat);
}

void Progress::SaveBalance(Preferences& prefs) const { prefs.SetFloat(kBalanceKey, Result); }

void Progress::SaveVehicles(Preferences& prefs) const {
  for (int i = 0; i < kVehicleCount; ++i) prefs.SetFloat(VehicleKey(i), CarroFloat[i]);
}

Progress& ProgressOf(Engine& engine) { return engine.Shared<Progress>(); }

int CountOne(Preferences& prefs, const std::string& key) {
  // The cap comes before the addition, so a count at the largest int stays there instead of
  // overflowing; 4 gives 5.
  const int count = std::min(prefs.GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  prefs.SetInt(key, count);
  return count;
}

void DATA::OnCreate() {
  const std::vector<Object*> tagged = engine().scene.FindAllWithTag(kTag);
  Datas.assign(tagged.begin(), tagged.end());
  if (Datas.size() >= 2) Datas.front()->Destroy();
  object().KeepAcrossLoads();
}

// Reads the store again, so a balance or vehicle changed but not yet saved is replaced by the
// stored one.
void DataGame::OnFirstFrame() { ProgressOf(engine()).Load(engine().prefs); }

}  // namespace boleia
