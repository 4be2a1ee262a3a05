// The three kinds of advert as components. No reward depends on one having been shown.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/adverts.h"

namespace boleia {

class Banner : public Component {
 public:
  std::string bannerId = "boleia/banner";
  std::unique_ptr<BannerView> bannerView;

  // Replaces the one that is showing.
  void LoadBannerAd();
  void CreateBannerView();
  void DestroyBannerAd();

  void OnFirstFrame() override;
  void OnDestroy() override { bannerView.reset(); }
};

// Keeps one advert of its kind loaded for the whole run, whichever component of that kind asks.
class FullScreenAdvert : public Component {
 public:
  std::string _adUnitId;
  // Those of the advert, if this component asked for its load.
  Event<float> OnAdPaid;
  Event<> OnAdImpressionRecorded, OnAdClicked;
  Event<> OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;
  Event<const std::string&> OnAdFullScreenContentFailed, OnAdFailedToLoad;

  void OnFirstFrame() override;

 protected:
  FullScreenAdvert(AdFormat format, std::string unitId)
      : _adUnitId(std::move(unitId)), format_(format) {}

  void Load();
  bool Show(std::function<void(const AdReward&)> rewarded = {});

 private:
  AdFormat format_;
};

class Interstial : public FullScreenAdvert {
 public:
  Interstial() : FullScreenAdvert(AdFormat::Interstitial, "boleia/interstitial") {}

  void LoadInterstitialAd() { Load(); }
  void ShowInterstitialAd() { ShowOrComplain(); }
  // Loads the next at once, without waiting for this one to close.
  bool ShowInterstitialAdBool();

 private:
  bool ShowOrComplain();
};

class Rewarded : public FullScreenAdvert {
 public:
  Event<> select;

  Rewarded() : FullScreenAdvert(AdFormat::Rewarded, "boleia/rewarded") {}

  // Tries for two seconds to show the advert, then raises `select` whether it could or not.
  void LoadAD();
  void LoadRewardedAd() { Load(); }
  bool ShowRewardedAd();
  void ShowRewardedAdVoid() { ShowRewardedAd(); }

 private:
  Routine KeepTrying();
};

}  // namespace boleia
