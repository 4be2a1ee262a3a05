/*
 * Reads economy.toml into one shared Economy and hands its values out: tips to the loading screen
 * and the local adverts, advert ids to the advert components, and `developerKeys` to the money
 * displays. InstallEconomy sets up what lasts for the whole run; the other functions add the
 * scene's own pieces.
 */
#include "scenes/economy/economy.h"

#include "ads/ad_manager.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "scenes/economy/advert_panels.h"
#include "scenes/ui/kit.h"
#include "state/data_game.h"
#include "state/money.h"

namespace boleia {
namespace {

class Economy {
 public:
  bool developerKeys;
  std::string banner, interstitial, rewarded;

  explicit Economy(Engine& engine) {
    const Data data = engine.LoadData("economy.toml"), adverts = data["adverts"];
    developerKeys = data.Get<bool>("developerKeys");
    adverts.Read("banner", banner);
    adverts.Read("interstitial", interstitial);
    adverts.Read("rewarded", rewarded);
    adverts.Read("tips", tips_);
    // NextTip takes a remainder by the number of tips, so an empty list would divide by zero.
    if (tips_.empty()) adverts["tips"].Fail("expected at least one tip");
    // Must stay after the last read, since a key that hasn't been read by then is rejected.
    data.RejectUnread();
  }

  // Goes round the list: with three tips the indices run 0, 1, 2, 0. The loading screen and the
  // adverts share the counter, so each takes the tip after the other's.
  const std::string& NextTip() { return tips_[shown_++ % tips_.size()]; }

 private:
  std::vector<std::string> tips_;
  size_t shown_ = 0;
};

}  // namespace

void InstallEconomy(Engine& engine) {
  Object& data = engine.scene.Add("DATA");
  data.tag = DATA::kTag;
  data.KeepAcrossLoads();
  data.Add<DataGame>();

  Economy& economy = engine.Shared<Economy>();
  // Runs long after this function has returned. What it captures refers to the engine and its
  // shared Economy, never to an object local to this call; keep it so.
  engine.Shared<AdService>().addPanel = [&](AdFormat format, const auto& actions) -> Object& {
    return AddAdvertPanel(engine.scene, format, economy.NextTip(), actions);
  };
  engine.ui.loadingScreen = {"BOLEIA", "Carregando…", economy.NextTip(), "truck"};
  // The line above gives the first load its tip. From then on, each unload picks the one for the
  // next loading screen.
  engine.scene.unloaded.Add([&] { engine.ui.loadingScreen.tip = economy.NextTip(); });
}

Text& AddMoneyPill(Object& canvas, const Anchoring& at) {
  Object& pill = AddPanel(canvas, "Carteira", at, PanelStyle::Glass);
  AddIcon(pill, "Icon", "wallet", At(Corner::Left, {14, 0}, {28, 28}), Theme::kAmber);
  // The freight board finds this text by its name. It stays empty until a money display writes to
  // it.
  return AddLabel(pill, "MoneyUI", "", Inset(52, 0, 14, 0), LabelStyle::Heading);
}

void SetUpMoneyDisplay(MoneyDisplay& display, Text& text) {
  display.MoneyUI = text;
  display.developerKeys = display.engine().Shared<Economy>().developerKeys;
}

Text& AddMoney(Object& canvas) {
  Text& text = AddMoneyPill(canvas);
  SetUpMoneyDisplay(canvas.scene().Add("Dinheiro").Add<Dinheiro>(), text);
  return text;
}

AdManager& AddAdverts(Scene& scene, WithBanner banner) {
  const Economy& economy = scene.engine().Shared<Economy>();
  Object& object = scene.Add("ManagerAds");
  AdManager& manager = object.Add<AdManager>();
  manager.BannerST = object.Add<Banner>();
  manager.BannerST->bannerId = economy.banner;
  // The banner component is added either way and merely disabled when it isn't wanted, so
  // `BannerST` is set in every scene.
  manager.BannerST->SetEnabled(banner == WithBanner::Yes);
  manager.InterstialST = object.Add<Interstial>();
  manager.InterstialST->_adUnitId = economy.interstitial;
  manager.RewardedST = object.Add<Rewarded>();
  manager.RewardedST->_adUnitId = economy.rewarded;
  object.Add<CenaGame>().ManagerAds = manager;
  return manager;
}

}  // namespace boleia
