/*
 * Stores the player's sex and names and shows what fits them. A choice of sex is written at once
 * and read by the two loaders when they are created. A name passes through a map shared by its
 * kind: Ok fills it from the field or Read from the store, and OnFrame writes it back while
 * online.
 */
#include "state/profile.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "engine/ui/controls.h"

namespace boleia {
namespace {

constexpr const char* kSexKey = "SexoDoJogador";
constexpr const char* kStepKey = "id";
enum Sex { kMale, kFemale };

struct Names {
  std::map<std::string, std::string> byKey;
};

void ShowBySex(const Preferences& prefs, const Ref<Object>& male, const Ref<Object>& female) {
  const int sex = prefs.GetInt(kSexKey);
  if (male) male->SetActive(sex == kMale);
  if (female) female->SetActive(sex == kFemale);
}

}  // namespace

void SalvarPerfil::EscolherSexo(int tipo) {
  engine().prefs.SetInt(kSexKey, tipo);
  Mas->interactable = tipo == kMale;
  Fem->interactable = tipo == kFemale;
  ExibirInfo->text = tipo == kMale ? "MASCULINO" : "FEMININO";
}

void LoadPerfil::OnCreate() { ShowBySex(engine().prefs, PersonagemM, PersonagemF); }

void LoadSex::OnCreate() { ShowBySex(engine().prefs, MenuM, MenuF); }

std::string& NameEntry::NomePlayer() const { return engine().Shared<Names>().byKey[key_]; }

void NameEntry::Read() {
  NomePlayer() = engine().prefs.GetString(key_);
  Id = engine().prefs.GetInt(kStepKey);
  // Set before Show, which fills in the text only for a known name.
  known_ = true;
  Show();
}

void NameEntry::Show() {
  if (known_) NomeTxt->text = NomePlayer();
  Nomi->SetActive(Id != step_);
}

void NameEntry::Ok() {
  if (nome->text.empty()) {
    Erro->SetActive(true);
  } else {
    Id = step_;
    NomePlayer() = nome->text;
    known_ = true;
  }
  Show();
}

void NameEntry::OnFirstFrame() { Show(); }

void NameEntry::OnFrame() {
  if (!engine().Shared<Reachability>().Online()) return;
  // The read must precede the writes, or a blank name and step 0 would replace the stored ones. A
  // name confirmed offline is already known, so it is kept and written once online.
  if (!known_) Read();
  engine().prefs.SetInt(kStepKey, Id);
  engine().prefs.SetString(key_, NomePlayer());
}

}  // namespace boleia
