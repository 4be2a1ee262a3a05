/*
 * Builds the shop's interface over the showroom and wires it to SelectionCar, Menu and the
 * rewarded advert. For each vehicle of the fleet it makes a display, a data sheet with its
 * buttons, and the messages for a purchase, then stores them in SelectionCar's lists, which is how
 * that component reaches them. Vehicles are numbered from 1 but stored from 0, and the loan lists
 * start later still, so each method works out its own index. Clicks act on those components and
 * not on the builder, which is gone once the scene is built.
 */
#include "scenes/shop/shop.h"

#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "cab/check_connection.h"
#include "engine/engine.h"
#include "engine/platform/currency.h"
#include "engine/ui/escape_key.h"
#include "menus/menu.h"
#include "menus/shop.h"
#include "scenes/economy/economy.h"
#include "scenes/settings/settings.h"
#include "scenes/shop/showroom.h"
#include "scenes/ui/forms.h"
#include "scenes/vehicles/fleet.h"

namespace boleia {
namespace {

constexpr float kSideWidth = 310;
constexpr float kActionHeight = 60;

// Used once, as a temporary. What it creates belongs to the scene, so a handler must not capture
// `this`.
class ShopBuilder {
 public:
  explicit ShopBuilder(Scene& scene)
      : scene_(scene),
        canvas_(AddCanvas(scene, "Loja")),
        dialogs_(AddCanvas(scene, "Avisos", 1)),
        shop_(scene.Add("SelectionCar").Add<SelectionCar>()),
        menu_(shop_.object().Add<Menu>()),
        rewarded_(*AddAdverts(scene, WithBanner::No).RewardedST),
        side_(AddPanel(canvas_, "Vitrine", Along(Corner::Right, kSideWidth, Theme::kMargin))) {}

  void Build() {
    AddMoney(canvas_);
    AddNavigation();
    AddPrice();
    for (const FleetVehicle& vehicle : LoadFleet(scene_.engine())) AddVehicle(vehicle);
  }

 private:
  // Names an object after its place in a list: Entry("Veiculos", 2) gives "Veiculos[2]".
  static std::string Entry(const char* field, int index) {
    return fmt::format("{}[{}]", field, index);
  }
  static std::string DriveScene(const FleetVehicle& vehicle) {
    return fmt::format("drive-{}", vehicle.number);
  }
  // The lowest of the side panel's buttons is in row 0.
  static Anchoring ActionRow(int row) {
    // Rows are 70 apart, so rows 0, 1 and 2 start 16, 86 and 156 above the panel's bottom edge.
    return At(Corner::Bottom, {0, 16 + row * (kActionHeight + 10)},
              {kSideWidth - 32, kActionHeight});
  }

  void AddNavigation() {
    // Leaves out the width of the side panel, so the arrows and the back button are placed within
    // the free part of the screen.
    Object& stage = AddGroup(canvas_, "Palco", Inset(0, 0, kSideWidth + Theme::kMargin, 0));
    const auto arrow = [&](const char* name, const char* icon, Corner side, auto step) -> Object& {
      Button& button = AddRoundButton(stage, name, icon, At(side, {20, 0}, Vec2(76)));
      button.onClick.Add(Calls(shop_, step));
      return button.object();
    };
    shop_.BotaoAnterior =
        arrow("BotaoAnterior", "chevron-left", Corner::Left, &SelectionCar::Anterior);
    shop_.BotaoProximo =
        arrow("BotaoProximo", "chevron-right", Corner::Right, &SelectionCar::Proximo);
    Button& back =
        AddButton(stage, "Voltar", "Menu", At(Corner::BottomLeft, {20, 20}, {150, Theme::kTouch}),
                  ButtonStyle::Glass, "arrow-left");
    back.onClick.Add(Calls(menu_, &Menu::ChangeScene, "menu"));
    back.object().Add<ClickedByEscape>();
  }

  // Goes on the side panel and not on a sheet, so one tag serves all the vehicles. Its value
  // starts empty and is reached through shop_.ValorVeiculos.
  void AddPrice() {
    Object& tag = AddPanel(side_, "Preco", ActionRow(2), PanelStyle::Card);
    AddLabel(tag, "Moeda", "Preço", Inset(16, 0, 140, 0), LabelStyle::Note);
    shop_.ValorVeiculos =
        AddLabel(tag, "ValorVeiculos", "", Inset(130, 0, 16, 0), LabelStyle::Value, Corner::Right);
  }

  void AddVehicle(const FleetVehicle& vehicle) {
    const int index = vehicle.number - 1;
    // at() throws on an index outside the list, such as the -1 that a number of 0 would give,
    // before the unchecked accesses below use it.
    shop_.ValorCarros.at(index) = vehicle.price;
    shop_.Veiculos[index] = AddDisplay(scene_, Entry("Veiculos", index), vehicle.kind);
    // Its buttons go on its sheet, so only those of the vehicle on show are seen.
    Object& sheet = AddGroup(side_, Entry("FichaTecnica", index));
    sheet.SetActive(false);
    shop_.FichaTecnica[index] = sheet;
    FillSheet(sheet, vehicle);

    Button& start = AddButton(sheet, Entry("BotaoComeçar", index), "Dirigir", ActionRow(0),
                              ButtonStyle::Primary, "steering");
    start.onClick.Add(Calls(menu_, &Menu::ChangeScene, DriveScene(vehicle)));
    // Shares row 0 with the buy button made in AddPurchase, so it starts hidden to keep the two
    // from overlapping.
    start.object().SetActive(false);
    shop_.BotaoComeçar[index] = start.object();

    AddPurchase(sheet, vehicle);
    // The loan lists begin at kFirstFree; an earlier vehicle would give AddLoan a negative index.
    if (index >= SelectionCar::kFirstFree) AddLoan(sheet, vehicle);
  }

  void FillSheet(Object& sheet, const FleetVehicle& vehicle) {
    // The bottom inset of 230 keeps the text clear of the three action rows, the highest of which
    // ends at 156 + 60 = 216.
    Object& column = AddColumn(sheet, "Dados", Inset(20, 16, 20, 230), 2);
    AddLabel(column, "Marca",
             fmt::format("{}  ·  {}/{}", vehicle.make, vehicle.number, kVehicleCount), Tall(26),
             LabelStyle::Note)
        .color = Theme::kAmber;
    AddLabel(column, "Modelo", vehicle.name, Tall(46), LabelStyle::Title);
    AddLabel(column, "Resumo", vehicle.blurb, Tall(62), LabelStyle::Note, Corner::TopLeft);
    for (const DataSheetRow& row : DataSheet(scene_.engine(), vehicle)) {
      Object& line = AddGroup(column, "Linha" + row.caption, Tall(36));
      AddImage(line, "Fio", Along(Corner::Top, 1), Theme::kEdge);
      // The column is 310 - 40 = 270 wide, so the caption ends at 160, just where the value
      // begins. With wrapping off, both stay on one line of the 36 high row.
      AddLabel(line, "Item", row.caption, Inset(0, 0, 110, 0), LabelStyle::Note).wrap = false;
      AddLabel(line, row.caption, row.value, Inset(160, 0, 0, 0), LabelStyle::Body, Corner::Right)
          .wrap = false;
    }
  }

  void AddPurchase(Object& sheet, const FleetVehicle& vehicle) {
    const int index = vehicle.number - 1;
    const bool free = vehicle.price == 0;
    const std::string name = vehicle.make + " " + vehicle.name;
    const std::string price = FormatReais(vehicle.price);

    const Dialog ask = AddMessage(Entry("DesejaComrpar", index), "Fechar negócio?", "cart",
                                  free ? fmt::format("O {} sai de graça.", name)
                                       : fmt::format("O {} custa {}.", name, price));
    Button& confirm = AddButton(ask.body, fmt::format("ComprarVeiculo{}", vehicle.number),
                                "Confirmar", Tall(kActionHeight), ButtonStyle::Primary, "check");
    // Confirming closes the question and also starts the purchase. ComprarVeiculo takes the number
    // counted from 1, not the index.
    confirm.onClick.Add(Hides(ask.root));
    confirm.onClick.Add(Calls(shop_, &SelectionCar::ComprarVeiculo, vehicle.number));
    shop_.DesejaComrpar[index] = ask.root;

    Button& buy = AddButton(sheet, Entry("BotoesComprar", index), free ? "Pegar grátis" : "Comprar",
                            ActionRow(0), ButtonStyle::Primary, "cart");
    // Buying only opens the question; nothing is bought until it is confirmed.
    buy.onClick.Add(Shows(ask.root));
    shop_.BotoesComprar[index] = buy.object();

    // Made for free vehicles as well, so the list has an entry for every vehicle in the fleet.
    shop_.DinheiroInsuficiente[index] =
        AddMessage(Entry("DinheiroInsuficiente", index), "Dinheiro insuficiente", "wallet",
                   fmt::format("Faça mais fretes para juntar {}.", price))
            .root;
  }

  void AddLoan(Object& sheet, const FleetVehicle& vehicle) {
    // Counted from the first vehicle that can be borrowed: the one at index kFirstFree gets 0
    // here.
    const int index = vehicle.number - 1 - SelectionCar::kFirstFree;
    Object& online = AddGroup(sheet, "Botoes");
    Button& borrow = AddButton(online, Entry("BotaoGratis", index), "Testar (anúncio)",
                               ActionRow(1), ButtonStyle::Secondary, "play-circle");
    // All vehicles share the one advert, so the handler left by an earlier click is cleared first;
    // otherwise a reward could also open that vehicle's scene. The new handler is added before
    // loading, so it is in place when the advert reports back.
    borrow.onClick.Add(
        [rewarded = Ref(rewarded_), lend = Calls(menu_, &Menu::ChangeScene, DriveScene(vehicle))] {
          rewarded->select.Clear();
          rewarded->select.Add(lend);
          rewarded->LoadAD();
        });
    shop_.BotaoGratis[index] = borrow.object();
    // The check sits beside the group it is given, not inside it, so switching the group off does
    // not switch off the check as well.
    shop_.Conexao[index] = sheet.AddChild(Entry("Conexao", index)).Add<CheckConnection>();
    shop_.Conexao[index]->Botoes = online;
  }

  Dialog AddMessage(std::string name, std::string title, std::string icon, std::string message) {
    const Dialog dialog = AddDialog(dialogs_, name, title, {560, 0}, icon);
    AddLabel(dialog.body, "Mensagem", message, Tall(64));
    return dialog;
  }

  // Initialised in this order, which matters: menu_ is added to the object of shop_, and side_ is
  // built on canvas_.
  Scene& scene_;
  Object& canvas_;
  Object& dialogs_;
  SelectionCar& shop_;
  Menu& menu_;
  Rewarded& rewarded_;
  Object& side_;
};

}  // namespace

void BuildShop(Scene& scene) {
  // The shop has no settings panel, so the stored choices are applied separately.
  RestoreSettings(scene);
  AddShowroom(scene);
  ShopBuilder(scene).Build();
}

}  // namespace boleia
