/*
 * Answers advert requests after a short delay and shows adverts as panels built by the game's
 * addPanel callback. Initialize and Load go through Later, which runs them as routines on a host
 * object kept across scene loads. A FullScreenAd raises its events from Show and from its panel's
 * click and close actions. AdService::fullScreen_ holds such adverts to one at a time, and banners
 * don't count towards it.
 */
#include "engine/platform/adverts.h"

#include "engine/engine.h"
#include "engine/platform/reachability.h"

namespace boleia {
namespace {

constexpr float kAnswerSeconds = 0.1f;

Routine Answer(std::function<void()> call) {
  co_await RealSeconds(kAnswerSeconds);
  call();
}

}  // namespace

void FullScreenAd::Show(std::function<void(const AdReward&)> rewarded) {
  const std::shared_ptr<FullScreenAd> self = shared_from_this();  // a listener may let go of it
  // This spends the advert even when the next check turns it away because another is on screen.
  if (std::exchange(used_, true)) return failed("it has been shown already");
  if (service_.fullScreen_) return failed("another advert is on screen");

  // Weak, so that a panel left on screen doesn't keep its advert alive.
  const auto click = [weak = weak_from_this()] {
    if (const auto ad = weak.lock()) ad->clicked();
  };
  // The reward comes before closed. The lock keeps the advert alive through both, even if the
  // reward callback lets go of the last reference.
  const auto close = [weak = weak_from_this(), rewarded] {
    const auto ad = weak.lock();
    if (ad && rewarded) rewarded({"Reward", 1});
    if (ad) ad->closed();
  };
  // Set before the events go out, so a listener to opened that shows another advert gets failed.
  service_.fullScreen_ = service_.OpenPanel(format_, {click, close});
  service_.fullScreen_->KeepAcrossLoads();
  opened();
  impressionRecorded();
  paid(0);
}

BannerView::~BannerView() {
  if (panel_) panel_->Destroy();
}

void BannerView::Load() {
  // A failed attempt leaves panel_ empty, so Load may be tried again; with a panel up it does
  // nothing.
  if (panel_ || !service_.LoadError(unitId_).empty()) return;
  panel_ = service_.OpenPanel(AdFormat::Banner, {[] {}, [] {}});
}

void AdService::Initialize(std::function<void()> done) { Later(std::move(done)); }

void AdService::Load(AdFormat format, const std::string& unitId, Loaded loaded) {
  Later([=, this] {
    // Checked when the delay is over, so the network and addPanel count as they are then, not as
    // at the call.
    const std::string error = LoadError(unitId);
    loaded(error.empty() ? std::make_shared<FullScreenAd>(*this, format, unitId) : nullptr, error);
  });
}

std::string AdService::LoadError(const std::string& unitId) {
  if (unitId.empty()) return "no ad unit";
  if (!engine_.Shared<Reachability>().Online()) return "no network";
  return addPanel ? "" : "nothing to show";
}

Object& AdService::OpenPanel(AdFormat format, PanelActions actions) {
  // The close action is made before its panel exists, so it reaches it through a shared slot
  // filled in below. Emptying the slot first makes a second close do nothing.
  const auto panel = std::make_shared<Ref<Object>>();
  actions.close = [panel, closed = std::move(actions.close)] {
    if (!*panel) return;
    std::exchange(*panel, nullptr)->Destroy();
    closed();
  };
  *panel = addPanel(format, actions);
  return **panel;
}

void AdService::Later(std::function<void()> call) {
  if (!host_) {
    Object& object = engine_.scene.Add("AdService");
    object.KeepAcrossLoads();
    host_ = object.Add<Component>();
  }
  host_->StartRoutine(Answer(std::move(call)));
}

}  // namespace boleia
