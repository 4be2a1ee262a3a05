// The player's sex, name and company.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace boleia {

class Button;
class Text;
class TextField;

class SalvarPerfil : public Component {
 public:
  Ref<Button> Mas, Fem;
  Ref<Text> ExibirInfo;

  // 0 is male and 1 female. The other choice is then disabled.
  void EscolherSexo(int tipo);
};

// These two show the variant for the stored sex, at creation. Either may be left empty.
class LoadPerfil : public Component {
 public:
  Ref<Object> PersonagemM, PersonagemF;

  void OnCreate() override;
};

class LoadSex : public Component {
 public:
  Ref<Object> MenuM, MenuF;

  void OnCreate() override;
};

// Takes a name and keeps it in the store, but only while online. The two kinds share one stored
// step, so only one of them should run at a time.
class NameEntry : public Component {
 public:
  Ref<TextField> nome;
  Ref<Object> Erro;  // shown when an empty name is confirmed
  Ref<Object> Nomi;  // the entry panel; shown until the name is confirmed
  int Id = 0;        // the profile's step
  Ref<Text> NomeTxt;

  // Shared by all of its kind, for the whole run.
  std::string& NomePlayer() const;
  void Ok();

  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  NameEntry(const char* key, int step) : key_(key), step_(step) {}

 private:
  void Read();
  void Show();

  const char* key_;
  int step_;
  bool known_ = false;  // read or confirmed, and so safe to write
};

class Nome : public NameEntry {
 public:
  static constexpr const char* kKey = "NomePlayer";
  Nome() : NameEntry(kKey, 1) {}
};

class Nome_Empresa : public NameEntry {
 public:
  static constexpr const char* kKey = "NomeEmpresa";
  Nome_Empresa() : NameEntry(kKey, 3) {}
};

}  // namespace boleia
