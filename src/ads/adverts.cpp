/*
 * Loads, shows and reloads adverts. Banners belong to their component, but full-screen adverts sit
 * in one slot per format, shared through the engine. A component's first frame starts the load, a
 * Request carries it to the service and puts the result in the slot, and Show takes it from there.
 * When that advert closes or fails to show, the same Request is sent again, which keeps the slot
 * supplied across scenes.
 */
#include "ads/adverts.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/reachability.h"

namespace boleia {
namespace {

constexpr int kRetries = 20;
constexpr float kRetrySeconds = 0.1f;

// The one advert of a kind. It outlives scenes, and so the component that asked for it.
struct Slot {
  const char *loadingLine, *failedLine, *loadedLine;
  std::shared_ptr<FullScreenAd> ad;
  bool loaded = false;  // a load has been started in this run
};

struct Slots {
  Slot _interstitialAd{"Loading the interstitial ad.",
                       "interstitial ad failed to load an ad with error : ",
                       "Interstitial ad loaded with response : "};
  Slot _rewardedAd{"Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
                   "Rewarded ad loaded with response : "};
};

Slot& SlotOf(Engine& engine, AdFormat format) {
  Slots& slots = engine.Shared<Slots>();
  return format == AdFormat::Rewarded ? slots._rewardedAd : slots._interstitialAd;
}

// A load, and the one that follows each showing.
struct Request {
  // Copies of a Request live on in the service's callbacks and in the advert's handlers, so the
  // engine has to outlive them.
  Engine& engine;
  AdFormat format;
  std::string unitId;
  Ref<FullScreenAdvert> owner;

  void Send() const {
    Slot& slot = SlotOf(engine, format);
    // Emptied before loading, so Show returns false until the new advert arrives, and goes on
    // doing so if the load fails.
    slot.ad.reset();
    Log(LogLevel::Info, slot.loadingLine);
    // Captures a copy, since the Request made in Load is a temporary that may be gone when the
    // answer comes.
    engine.Shared<AdService>().Load(format, unitId, [*this](auto ad, const std::string& error) {
      ad ? Keep(std::move(ad)) : Fail(error);
    });
  }

  // Does not try again: the slot stays empty until something calls Load.
  void Fail(const std::string& error) const {
    Log(LogLevel::Error, SlotOf(engine, format).failedLine + error);
    if (owner) owner->OnAdFailedToLoad(error);
  }

  template <class... Args>
  void Forward(Event<Args...>& from, Event<Args...> FullScreenAdvert::*to) const {
    // Holds the owner by Ref and tests it at each event, because the advert can outlast the
    // component that asked for it.
    from.Add([owner = owner, to](Args... args) {
      if (owner) ((*owner).*to)(args...);
    });
  }

  void Keep(std::shared_ptr<FullScreenAd> ad) const {
    Slot& slot = SlotOf(engine, format);
    Log(LogLevel::Info, slot.loadedLine + ad->ResponseInfo());
    Forward(ad->paid, &FullScreenAdvert::OnAdPaid);
    Forward(ad->impressionRecorded, &FullScreenAdvert::OnAdImpressionRecorded);
    Forward(ad->clicked, &FullScreenAdvert::OnAdClicked);
    Forward(ad->opened, &FullScreenAdvert::OnAdFullScreenContentOpened);
    Forward(ad->closed, &FullScreenAdvert::OnAdFullScreenContentClosed);
    Forward(ad->failed, &FullScreenAdvert::OnAdFullScreenContentFailed);
    ad->closed.Add([*this] { Send(); });
    ad->failed.Add([*this](const std::string&) { Send(); });
    slot.ad = std::move(ad);
  }
};

void InitializeService(Engine& engine) {
  engine.Shared<AdService>().Initialize([] { LogInfo("ADS INITIALIZED!!!!!"); });
}

}  // namespace

void Banner::OnFirstFrame() {
  InitializeService(engine());
  LoadBannerAd();
}

void Banner::LoadBannerAd() {
  CreateBannerView();
  LogInfo("Loading Banner Ad");
  bannerView->Load();
}

void Banner::CreateBannerView() {
  DestroyBannerAd();
  bannerView = std::make_unique<BannerView>(engine().Shared<AdService>(), bannerId);
}

void Banner::DestroyBannerAd() {
  if (!bannerView) return;
  LogInfo("Destroying banner ad");
  bannerView.reset();
}

void FullScreenAdvert::OnFirstFrame() {
  InitializeService(engine());
  // The flag belongs to the format's slot, so only the first component of a format loads here.
  // Later ones, in this scene or another, use what that load and its successors bring.
  if (!std::exchange(SlotOf(engine(), format_).loaded, true)) Load();
}

void FullScreenAdvert::Load() { Request{engine(), format_, _adUnitId, this}.Send(); }

bool FullScreenAdvert::Show(std::function<void(const AdReward&)> rewarded) {
  // Shares ownership for the length of the call: should the advert close within Show, Send would
  // empty the slot while the advert is still in use.
  const std::shared_ptr<FullScreenAd> ad = SlotOf(engine(), format_).ad;
  if (!ad || !ad->CanShow()) return false;
  ad->Show(std::move(rewarded));
  return true;
}

bool Interstial::ShowOrComplain() {
  if (Show()) return true;
  LogError("Interstitial ad is not ready yet.");
  return false;
}

bool Interstial::ShowInterstitialAdBool() {
  if (!ShowOrComplain()) return false;
  Load();
  return true;
}

bool Rewarded::ShowRewardedAd() {
  return Show([](const AdReward& reward) {
    LogInfo("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
  });
}

void Rewarded::LoadAD() {
  // With no network there is no attempt and no wait; select is raised at once.
  if (!engine().Shared<Reachability>().Online()) return select();
  StartRoutine(KeepTrying());
}

Routine Rewarded::KeepTrying() {
  // Shows first and counts afterwards, so there are up to 21 attempts with 20 waits of 0.1 s
  // between them. An advert that is ready is shown without any wait.
  for (int tries = 0; !ShowRewardedAd() && tries < kRetries; ++tries) {
    co_await Seconds(kRetrySeconds);
  }
  select();
  LoadRewardedAd();
}

}  // namespace boleia
