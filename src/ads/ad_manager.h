// How the rest of the game reaches the adverts.
#pragma once

#include <vector>

#include "ads/adverts.h"

namespace boleia {

class Button;

class AdManager : public Component {
 public:
  Ref<boleia::Rewarded> RewardedST;
  Ref<Banner> BannerST;
  Ref<Interstial> InterstialST;

  void ShowBanner() { BannerST->LoadBannerAd(); }
  void HideBanner() { BannerST->DestroyBannerAd(); }
  void ShowInterstitial() { InterstialST->ShowInterstitialAd(); }
  // Returns at once, and does not say whether there was one to show.
  void Rewarded() { RewardedST->ShowRewardedAd(); }
  void f() {}
};

// Makes a scene's reward buttons show the rewarded advert, beside what else they do.
class CenaGame : public Component {
 public:
  Ref<AdManager> ManagerAds;
  Ref<Object> YU;  // hidden at the start; optional
  // Up to 33, and two more; a scene fills those that it has.
  std::vector<Ref<Button>> Recebe;
  Ref<Button> GuinchoGratis, CombustivelGratis;

  void Premio();
  void OnFirstFrame() override;
};

}  // namespace boleia
