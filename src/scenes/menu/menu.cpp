/*
 * Puts the menu together over the garage scene. BuildMenu makes the garage first, because the
 * settings dialog switches the shadows of its trees and a corner button its truck's lamps. Then
 * come the services and a canvas with the title and the ways onward at the left, the wallet at the
 * top right and the extras at the bottom right. The buttons are mostly bound to components such as
 * Menu, AdManager and Dinheiro, which do the actual work.
 */
#include "scenes/menu/menu.h"

#include "ads/ad_manager.h"
#include "cab/check_connection.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/render/still_screen.h"
#include "menus/app_services.h"
#include "menus/image_toggle.h"
#include "menus/menu.h"
#include "menus/quick_settings.h"
#include "road/world_look.h"
#include "scenes/economy/economy.h"
#include "scenes/menu/pieces.h"
#include "scenes/settings/settings.h"
#include "scenes/ui/forms.h"
#include "state/money.h"
#include "state/profile.h"

namespace boleia {
namespace {

constexpr float kPanelWidth = 330;

// Writes the greeting twice, in the masculine and the feminine, and hands both to LoadSex.
void AddTitle(Object& column) {
  Text& title = AddLabel(column, "Titulo", "BOLEIA", Tall(84), LabelStyle::Title, Corner::Centre);
  title.size = 76;
  title.color = Theme::kAmber;

  const Preferences& prefs = title.engine().prefs;
  const std::string name = prefs.GetString(Nome::kKey),
                    company = prefs.GetString(Nome_Empresa::kKey);
  // With the name Ana and the company Rota the feminine text is "Bem-vinda, Ana!" with "Rota" on a
  // second line. With neither stored it is "Bem-vinda à estrada!".
  const std::string who =
      (name.empty() ? " à estrada!" : ", " + name + "!") + (company.empty() ? "" : "\n" + company);
  Object& room = AddGroup(column, "Saudacao", Tall(52));
  const auto greet = [&](const char* field, const std::string& word) -> Object& {
    Text& text = AddLabel(room, field, word + who, {}, LabelStyle::Note, Corner::Top);
    // Keeps a long name on its line, so that the greeting has at most two lines in its low box.
    text.wrap = false;
    return text.object();
  };
  LoadSex& greeting = room.Add<LoadSex>();
  greeting.MenuM = greet("MenuM", "Bem-vindo");
  greeting.MenuF = greet("MenuF", "Bem-vinda");
}

// Adds a row for the trees to the quick settings, since only the menu has these trees. Both
// components share the same four renderers.
Object& AddSettingsWithTrees(Scene& scene, const Garage& garage) {
  const SettingsPanel settings = AddSettings(scene);
  Object& owner = scene.Add("Arvores");
  auto& on = owner.Add<AtivaDesativaSombra>();
  auto& off = owner.Add<DesativaAtivaSombra>();
  on.Arvore = off.Arvore = garage.trees;
  Object& row = AddFormRow(settings.quick, "Arvores", "Sombra das árvores");
  // Both buttons call a method named DesativaSombra. It is the component that tells them apart:
  // this one goes to AtivaDesativaSombra, the next to DesativaAtivaSombra.
  AddButton(row, "AtivaDesativaSombra", "Ligar", {})
      .onClick.Add(Calls(on, &AtivaDesativaSombra::DesativaSombra));
  AddButton(row, "DesativaSombra", "Desligar", {})
      .onClick.Add(Calls(off, &DesativaAtivaSombra::DesativaSombra));
  return settings.root;
}

void AddWays(Object& column, Menu& menu, const Garage& garage) {
  Scene& scene = column.scene();
  // The dialogs get a canvas of their own, as in the column they would be laid out as further
  // rows.
  Object& dialogs = AddCanvas(scene, "Telas", 1);
  // Returns the click event instead of the button, so that each line below can add its own action
  // to it.
  const auto way = [&](const char* name, const char* caption, const char* icon) -> Event<>& {
    return AddButton(column, name, caption, Tall(Theme::kTouch), ButtonStyle::Secondary, icon)
        .onClick;
  };
  AddButton(column, "Jogar", "Jogar", Tall(76), ButtonStyle::Primary, "play")
      .onClick.Add(Calls(menu, &Menu::ChangeScene, "shop"));
  way("Roleta", "Roleta de prêmios", "gift").Add(Calls(menu, &Menu::ChangeScene, "wheel"));
  way("Perfil", "Perfil", "account").Add(Shows(AddProfile(dialogs, menu)));
  way("Estatisticas", "Estatísticas", "chart-bar").Add(Shows(AddStatistics(dialogs)));
  way("PistaDeTestes", "Pista de testes", "road-variant")
      .Add(Calls(menu, &Menu::ChangeScene, "proving-ground"));
  way("AbreAjustes", "Ajustes", "settings").Add(Shows(AddSettingsWithTrees(scene, garage)));
  way("doquit", "Sair", "exit-to-app").Add(Calls(menu.object().Add<QuitAPP>(), &QuitAPP::doquit));
}

// Two things react to one click: the handler here flips the lamps, and TrocaImageButton has the
// two icons. Neither looks at the other, so they must start in agreement.
void AddLampSwitch(Object& row, Object& lamps) {
  Button& button = AddRoundButton(row, "StartVeh", "", Wide(Theme::kTouch));
  TrocaImageButton& swap = button.object().Add<TrocaImageButton>();
  swap.StartVeh = button;
  swap.On = AddIcon(button.object(), "On", "lightbulb", Stretched(14), Theme::kAmber).object();
  swap.Off = AddIcon(button.object(), "Off", "lightbulb-outline", Stretched(14)).object();
  // Matches the lamps, which AddTruck leaves hidden.
  swap.On->SetActive(false);
  button.onClick.Add([lamps = Ref(lamps)] { lamps->SetActive(!lamps->ActiveSelf()); });
}

// An advert watched to its end, or not, pays the same.
void AddAdvertPay(Object& wallet, AdManager& ads) {
  Object& online = AddGroup(wallet, "Botoes", At(Corner::TopLeft, {20, 80}, {220, 52}));
  // The check sits on an object beside the group it is given, so that switching the group off
  // doesn't switch off the check as well.
  wallet.AddChild("Conexao").Add<CheckConnection>().Botoes = online;
  Button& button =
      AddButton(online, "DinheiroADSGame", "Ganhar R$ 500", {}, ButtonStyle::Glass, "play-circle");
  // Dinheiro is looked up and dereferenced while the button is being built, so it must be in the
  // scene by then.
  button.onClick.Add([rewarded = Ref(ads.RewardedST.Get()),
                      pay = Calls(*wallet.scene().Find<Dinheiro>(), &Dinheiro::DinheiroADSGame)] {
    // Clearing first keeps one payment for each advert; otherwise the handlers would pile up and
    // the third click would pay three times. The payment is added before loading starts, so it is
    // in place when the advert ends.
    rewarded->select.Clear();
    rewarded->select.Add(pay);
    rewarded->LoadAD();
  });
}

// Also creates the AdManager and returns it, because the wallet's button needs the same one.
AdManager& AddCorner(Object& canvas, const Garage& garage, const Data& data) {
  Object& row = AddRow(canvas, "Extras", At(Corner::BottomRight, {20, 20}, {192, Theme::kTouch}));
  Object& online = AddRow(row, "Botoes", Wide(124));
  row.Require<UiLayout>().justify = 1;
  row.Add<CheckConnection>().Botoes = online;
  AdManager& ads = AddAdverts(canvas.scene(), WithBanner::No);
  AddRoundButton(online, "ShowInterstitial", "bullhorn", Wide(Theme::kTouch))
      .onClick.Add(Calls(ads, &AdManager::ShowInterstitial));
  OpenUrl& about = online.Add<OpenUrl>();
  about.Url = data.Get<std::string>("aboutUrl");
  AddRoundButton(online, "Open", "web", Wide(Theme::kTouch))
      .onClick.Add(Calls(about, &OpenUrl::Open));
  AddLampSwitch(row, *garage.lamps);
  return ads;
}

}  // namespace

void BuildMenu(Scene& scene) {
  const Data data = scene.engine().LoadData("menu.toml");
  const Garage garage = AddGarage(scene);
  Object& services = scene.Add("Services");
  // The upper bound of ten million seconds is about 115 days.
  services.Add<NotificationManager>().delaySeconds = data["reminderSeconds"].Within(0, 1e7f);
  services.Add<GarbageCollect>();
  services.Add<StillScreen>();

  Object& canvas = AddCanvas(scene, "Menu");
  Object& panel = AddPanel(canvas, "Painel", Along(Corner::Left, kPanelWidth, Theme::kMargin));
  Object& column = AddColumn(panel, "Caminhos", Stretched(Theme::kMargin), 10);
  AddTitle(column);
  AddWays(column, services.Add<Menu>(), garage);
  Object& wallet = AddGroup(canvas, "Carteira", At(Corner::TopRight, {}, {260, 152}));
  AddMoney(wallet);
  // AddMoney has to come before this, as AddAdvertPay searches the scene for Dinheiro. AddCorner
  // runs first as its argument and supplies the adverts.
  AddAdvertPay(wallet, AddCorner(canvas, garage, data));
  // Has to stay last: the keys are read along the way, aboutUrl as late as in AddCorner, and one
  // not yet read would be rejected.
  data.RejectUnread();
}

}  // namespace boleia
