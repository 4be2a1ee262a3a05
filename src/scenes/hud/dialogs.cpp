// The tow, the offer of fuel, and the bank.
#include "ads/ad_manager.h"
#include "cab/hud_modes.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/currency.h"
#include "engine/platform/preferences.h"
#include "scenes/hud/pieces.h"
#include "state/data_game.h"

namespace boleia::hud {
namespace {

using Functions = Vehicle_Funcoes;

// Fills the tow dialog's body, then makes the waiting cover. The free button gets its tow call
// here, while the paid one is handed over in functions.Guinchar. Both buttons also bring the truck
// to a standstill.
void AddTow(const Hud& hud, Object& body) {
  Functions& functions = hud.functions;
  AddLabel(body, "Explicacao", "O guincho leva o caminhão e a carga de volta à garagem.", Tall(60));
  Object& row = AddRow(body, "Opcoes", Tall(Theme::kTouch));
  // The free tow leads: a newcomer with an empty wallet would otherwise start in debt.
  Button& free = AddButton(row, "GuincharVeiculoGRATIS", "Grátis, com anúncio", {},
                           ButtonStyle::Primary, "play");
  free.onClick.Add(Calls(functions, &Functions::GuincharVeiculoGRATIS));
  // The caption takes its price from kTowPrice, so a changed constant shows up on the button by
  // itself.
  functions.Guinchar = AddButton(row, "Guinchar", "Pagar " + FormatReais(Functions::kTowPrice), {},
                                 ButtonStyle::Secondary, "cash");
  // Or a truck that was still rolling would arrive sideways.
  RigidBody& truck = hud.truck.root->Require<RigidBody>();
  // This loop reads functions.Guinchar, so it has to come after the paid button is stored. Speed
  // and spin are cleared separately, because zeroing the one leaves the other.
  for (Button* button : {&free, functions.Guinchar.Get()}) {
    button->onClick.Add(Calls(truck, &RigidBody::SetVelocity, Vec3(0)));
    button->onClick.Add(Calls(truck, &RigidBody::SetAngularVelocity, Vec3(0)));
  }

  // The cover hangs from hud.dialogs and not from the dialog's body, so closing the tow dialog
  // does not take it away too. It is fully opaque.
  Image& cover = AddImage(hud.dialogs, "TelaGuinchoCarregamento", {}, Theme::kPanel.WithAlpha(1));
  cover.blocksPointers = true;
  functions.TelaGuinchoCarregamento = cover.object();
  AddIcon(cover.object(), "Icon", "truck-delivery", Centred(Vec2(120), {0, 50}), Theme::kAmber);
  AddLabel(cover.object(), "Aviso", "A caminho da garagem…", Centred({600, 50}, {0, -50}),
           LabelStyle::Title, Corner::Centre);
  // Starts hidden, and stays reachable through functions.TelaGuinchoCarregamento.
  cover.object().SetActive(false);
}

// Makes the same button for the offer on the screen and for the tow dialog.
// functions.CombustivelEmergencial must be set before the call, because it is dereferenced here,
// while the listeners are being built.
Button& AddFuelButton(const Hud& hud, Object& parent, const char* name, const Anchoring& at) {
  Button& button = AddButton(parent, name, "10 litros grátis, com anúncio", at,
                             ButtonStyle::Primary, "gas-station");
  button.onClick.Add(Calls(hud.functions, &Functions::AbasteceEmergencia));
  // The offer goes away even when the fuel was asked for from the tow dialog, so it cannot be left
  // standing.
  button.onClick.Add(Hides(*hud.functions.CombustivelEmergencial));
  return button;
}

// A column of the bank, which `opener` shows in place of the counter. Returns its way back.
Button& AddPage(Object& page, Object& counter, Button& opener, const char* back) {
  // Counter and page swap places in pairs: the opener hides one and shows the other, and the way
  // back does the reverse. With the page hidden at first, the counter is what the dialog opens on.
  page.SetActive(false);
  opener.onClick.Add(Hides(counter));
  opener.onClick.Add(Shows(page));
  Button& button =
      AddButton(page, back, "Voltar", Tall(Theme::kTouch), ButtonStyle::Secondary, "arrow-left");
  button.onClick.Add(Hides(page));
  button.onClick.Add(Shows(counter));
  return button;
}

// Returns the text and not the column. AddBank gets the column back as the text's parent, so the
// label has to stay a direct child of the page.
Text& AddStatement(Object& body, const char* name, const char* caption) {
  Object& page = AddColumn(body, name);
  AddLabel(page, "Legenda", caption, Tall(26), LabelStyle::Note, Corner::Centre);
  return AddLabel(page, "Texto", "", {}, LabelStyle::Value, Corner::Centre);
}

}  // namespace

// The offer panel must be stored before either fuel button is made, since AddFuelButton reads it.
// ManagerAds must be set by then as well, with a CenaGame on the same object.
void AddTowAndFuel(const Hud& hud) {
  Functions& functions = hud.functions;
  Object& offer =
      AddPanel(hud.screen, "CombustivelEmergencial", At(Corner::Bottom, {0, 270}, {400, 122}));
  offer.SetActive(false);
  functions.CombustivelEmergencial = offer;
  AddLabel(offer, "Aviso", "Acabou o combustível!", Along(Corner::Top, 36, 10), LabelStyle::Heading,
           Corner::Centre);
  CenaGame& rewards = functions.ManagerAds->object().Require<CenaGame>();
  // CenaGame holds the two fuel buttons differently: this one in a field of its own, the tow
  // dialog's one in the list Recebe.
  rewards.CombustivelGratis =
      AddFuelButton(hud, offer, "AbasteceEmergencia", Along(Corner::Bottom, Theme::kTouch, 12));

  const Dialog dialog =
      AddDialog(hud.dialogs, "TelaGuincho", "Guincho", {640, 0}, "backup-restore");
  functions.TelaGuincho = dialog.root;
  functions.DesativaGuinho = dialog.close;
  dialog.close.object().name = "DesativaGuinho";
  AddTow(hud, dialog.body);
  Button& help = AddFuelButton(hud, dialog.body, "PedirCombustivel", Tall(Theme::kTouch));
  // AddFuelButton hides only the offer, so the dialog needs this listener of its own to close.
  help.onClick.Add(Hides(dialog.root));
  rewards.Recebe.push_back(help);
  functions.dryTankHelp = help.object();
}

// The dialog holds four columns: the counter with its three buttons, and one statement for each of
// them. The figures are filled in by the opener, the texts are swapped by AddPage.
void AddBank(const Hud& hud, Button& opener) {
  Functions& functions = hud.functions;
  const Dialog dialog = AddDialog(hud.dialogs, "TelaBanco", "Banco da Estrada", {520, 330}, "bank");
  opener.onClick.Add(Shows(dialog.root));
  functions.Sair = dialog.close;
  dialog.close.object().name = "Sair";
  Object& counter = AddColumn(dialog.body, "Caixa");
  functions.Saldo = AddButton(counter, "Saldo", "Saldo", {});
  functions.Extrato = AddButton(counter, "Extrato", "Extrato", {});
  functions.Emprestimo = AddButton(counter, "Emprestimo", "Empréstimo", {});

  Text& balance = AddStatement(dialog.body, "TelaSaldo", "Saldo disponível");
  Text& history = AddStatement(dialog.body, "TelaExtrato", "Movimento da conta");
  Text& loan = AddStatement(dialog.body, "TelaEmprestimo", "O gerente responde");
  loan.text = "Fiado? Só amanhã.";
  loan.object().Add<AnimText>();
  // The figures are read at each press of the opener and then stand still, so a payment made later
  // shows at the next opening. The listener outlives this call, which is why it keeps Refs by
  // value.
  opener.onClick.Add([balance = Ref(balance), history = Ref(history)] {
    Engine& engine = balance->engine();
    balance->text = FormatReais(ProgressOf(engine).Result);
    history->text = "Fretes recebidos: " + std::to_string(engine.prefs.GetInt("Entregas")) +
                    "\nMultas pagas: " + std::to_string(engine.prefs.GetInt("Multas"));
  });
  // Pairs a statement with the counter button that opens it. The buttons must already be stored in
  // functions, since they are dereferenced in the calls below.
  const auto page = [&](const Text& text, Button& button, const char* back) -> Button& {
    return AddPage(*text.object().Parent(), counter, button, back);
  };
  functions.VoltaSaldo = page(balance, *functions.Saldo, "VoltaSaldo");
  functions.VoltaExtrato = page(history, *functions.Extrato, "VoltaExtrato");
  functions.VoltaEmprestimo = page(loan, *functions.Emprestimo, "VoltaEmprestimo");
}

}  // namespace boleia::hud
