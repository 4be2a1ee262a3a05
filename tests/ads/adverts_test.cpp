/*
 * Plays the advert scene with the network forced on or off and checks banners, rewarded adverts
 * and interstitials through the log, the screen and a count of rewards. Each test calls Start
 * first, and then steps time by hand, as loading takes simulated time.
 */
#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "engine/platform/reachability.h"
#include "play/player.h"
#include "scenes/economy/economy.h"
#include "support/test_log.h"

namespace boleia {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct Adverts : testing::Test {
  void Start(bool online) {
    // Set before the scene loads, so that its first requests already meet the chosen network
    // state.
    player.engine.Shared<Reachability>().forced = online;
    player.engine.scene.Register("ads", [](Scene& scene) { AddAdverts(scene, WithBanner::Yes); });
    player.LoadScene("ads");
    ads().RewardedST->select.Add([this] { ++selected; });
    player.Wait(0.5f);
    // Throws away the start-up messages, so the tests' exact log checks see just what they cause.
    TakeLogged(LogLevel::Info);
  }
  AdManager& ads() { return player.Get<AdManager>("ManagerAds"); }

  Player player{"proving-ground"};
  int selected = 0;
};

TEST_F(Adverts, ThereIsNeverMoreThanOneBanner) {
  Start(true);
  ads().ShowBanner();
  player.Frame();
  EXPECT_THAT(TakeLogged(LogLevel::Info), ElementsAre("Destroying banner ad", "Loading Banner Ad"));
  EXPECT_EQ(player.engine.scene.FindAllNamed("Banner").size(), 1u);

  player.Tap("FecharBanner");
  EXPECT_FALSE(player.Sees("Banner"));
  // One tap and two calls ask for the banner to go, yet a single destruction may be logged.
  ads().HideBanner();
  ads().HideBanner();
  EXPECT_THAT(TakeLogged(LogLevel::Info), ElementsAre("Destroying banner ad"));
}

TEST_F(Adverts, ClosingOneLoadsTheNextEvenInAnotherScene) {
  Start(true);
  ads().Rewarded();
  // The scene is replaced while the advert is up, and ads() then finds the new manager. Closing
  // must start exactly one load, which is not ready at once but is within 0.5 s.
  player.LoadScene("ads");
  player.Tap("FecharAnuncio");
  EXPECT_THAT(TakeLogged(LogLevel::Info), Contains("Loading the rewarded ad.").Times(1));
  EXPECT_FALSE(ads().RewardedST->ShowRewardedAd());
  player.Wait(0.5f);
  EXPECT_TRUE(ads().RewardedST->ShowRewardedAd());
}

TEST_F(Adverts, AnAdvertReleasedWhileOnScreenStillCloses) {
  Start(true);
  ads().RewardedST->LoadAD();
  EXPECT_EQ(selected, 1);
  player.Wait(0.5f);

  std::string failure;
  ads().InterstialST->OnAdFullScreenContentFailed.Add([&](const auto& why) { failure = why; });
  ads().ShowInterstitial();
  // The refused interstitial must not be used up: it can still be shown after the first advert
  // closes.
  EXPECT_EQ(failure, "another advert is on screen");

  player.Tap("Fechar");
  EXPECT_FALSE(player.Sees("Anuncio"));
  player.Wait(0.5f);
  EXPECT_TRUE(ads().InterstialST->ShowInterstitialAdBool());
}

TEST_F(Adverts, TheRewardComesWithoutAnAdvertToo) {
  Start(false);
  EXPECT_FALSE(player.Sees("Banner"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), Contains(StartsWith("Rewarded ad failed to load")));
  ads().RewardedST->LoadAD();
  EXPECT_EQ(selected, 1);

  player.engine.Shared<Reachability>().forced = true;
  ads().RewardedST->LoadAD();
  // With a network but no advert ready, the reward waits for loading: still 1 after 1.9 s, and 2
  // by 2.7 s.
  player.Wait(1.9f);
  EXPECT_EQ(selected, 1);
  player.Wait(0.8f);
  EXPECT_EQ(selected, 2);
  EXPECT_TRUE(ads().RewardedST->ShowRewardedAd());
}

}  // namespace
}  // namespace boleia
