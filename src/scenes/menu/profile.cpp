/*
 * Builds the profile dialog as three pages, for the driver, the player's name and the company, of
 * which one shows at a time. Each page carries the component that takes its answer, and Lead
 * chains the pages in one direction. Finishing and closing both load the menu scene again.
 */
#include "state/profile.h"

#include "menus/menu.h"
#include "scenes/menu/pieces.h"
#include "scenes/ui/forms.h"

namespace boleia {
namespace {

constexpr int kLongestName = 24;
constexpr float kPageHeight = 320;

// The pages share one height, so the dialog keeps its size from one to the next.
Object& AddPage(Object& body, const char* name, const char* question) {
  Object& page = AddColumn(body, name, Tall(kPageHeight));
  AddLabel(page, "Pergunta", question, Tall(40), LabelStyle::Heading);
  return page;
}

Button& AddOnwards(Object& page, const char* name, const char* caption) {
  // An empty group without a size takes up the spare height and pushes the button to the foot of
  // the page. The page's other contents must therefore be added before this is called.
  AddGroup(page, "Spring");
  return AddButton(page, name, caption, Tall(Theme::kTouch), ButtonStyle::Primary, "arrow-right");
}

// Hides the target at once, while building. After both calls only the first page is left showing.
void Lead(Button& button, Object& from, Object& to) {
  to.SetActive(false);
  button.onClick.Add(Hides(from));
  button.onClick.Add(Shows(to));
}

void FillSex(Object& page) {
  SalvarPerfil& profile = page.Add<SalvarPerfil>();
  Object& choices = AddRow(page, "Escolhas", Tall(100));
  profile.Mas = AddButton(choices, "Mas", "Caminhoneiro", {}, ButtonStyle::Secondary, "human-male");
  profile.Fem =
      AddButton(choices, "Fem", "Caminhoneira", {}, ButtonStyle::Secondary, "human-female");
  // The choice is passed as a number, 0 for the man and 1 for the woman.
  profile.Mas->onClick.Add(Calls(profile, &SalvarPerfil::EscolherSexo, 0));
  profile.Fem->onClick.Add(Calls(profile, &SalvarPerfil::EscolherSexo, 1));

  Object& chosen = AddRow(page, "Escolhido", Tall(Theme::kTouch));
  chosen.SetActive(false);
  profile.ExibirInfo = AddLabel(chosen, "ExibirInfo", "", {}, LabelStyle::Value);
  Button& undo = AddButton(chosen, "Trocar", "Trocar", Wide(160));
  undo.onClick.Add(Hides(chosen));
  // Either choice brings up the row with the answer, and undoing makes both buttons pressable
  // again, whichever was picked. The inner handler captures the Ref by value because the list ends
  // with the loop.
  for (const Ref<Button>& choice : {profile.Mas, profile.Fem}) {
    choice->onClick.Add(Shows(chosen));
    undo.onClick.Add([choice] { choice->interactable = true; });
  }
}

// Serves the player's name and the company alike, since both components are a NameEntry; they
// differ here only in the placeholder.
void FillName(Object& page, NameEntry& entry, const char* placeholder) {
  Object& shown = AddRow(page, "Atual", Tall(Theme::kTouch));
  entry.NomeTxt = AddLabel(shown, "NomeTxt", "", {}, LabelStyle::Value);

  Object& panel = AddColumn(page, "Nomi", Tall(Theme::kTouch + 40));
  entry.Nomi = panel;
  Object& row = AddRow(panel, "Campo", Tall(Theme::kTouch));
  entry.nome = AddTextField(row, "nome", placeholder, {});
  entry.nome->characterLimit = kLongestName;
  AddButton(row, "Ok", "Confirmar", Wide(160)).onClick.Add(Calls(entry, &NameEntry::Ok));
  Text& error = AddLabel(panel, "Erro", "Escreva um nome primeiro.", Tall(26), LabelStyle::Note);
  error.color = Theme::kRed;
  error.object().SetActive(false);
  entry.Erro = error.object();
  // The message goes away as soon as the player types, without waiting for another try.
  entry.nome->onValueChanged.Add(Hides(error.object()));

  AddButton(shown, "Alterar", "Alterar", Wide(160)).onClick.Add([entry = Ref(entry)] {
    // The panel is shown before the field gets the focus, so that the field is active by then.
    entry->Nomi->SetActive(true);
    entry->nome->Focus();
  });
}

}  // namespace

Object& AddProfile(Object& canvas, Menu& menu) {
  const Dialog dialog = AddDialog(canvas, "TelaPerfil", "Perfil", {620, 0}, "account");
  Object& sex = AddPage(dialog.body, "TelaSexo", "Quem vai na boleia?");
  Object& name = AddPage(dialog.body, "TelaNome", "Qual é o seu nome?");
  Object& company = AddPage(dialog.body, "TelaEmpresa", "E o da sua transportadora?");
  FillSex(sex);
  FillName(name, name.Add<Nome>(), "Seu nome");
  FillName(company, company.Add<Nome_Empresa>(), "Nome da empresa");

  Lead(AddOnwards(sex, "Proximo", "Próximo"), sex, name);
  Lead(AddOnwards(name, "Proximo", "Próximo"), name, company);
  // The dialog's cross does the same as the last button, so leaving from an earlier page loads the
  // menu again too.
  for (Button* done : {&AddOnwards(company, "Concluir", "Concluir"), &dialog.close}) {
    done->onClick.Add(Calls(menu, &Menu::ChangeScene, "menu"));
  }
  return dialog.root;
}

}  // namespace boleia
