// The advert service. This one is local: it shows panels that the game supplies, uses no network
// and tracks nothing, but it loads, shows and fails as a phone's would. Events arrive in the loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace boleia {

class AdService;

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdReward {
  std::string type;
  int amount = 0;
};

// An interstitial or rewarded advert, good for one showing. Letting go of one that is on screen
// leaves its panel for the player to close, and ends its events.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  Event<float> paid;
  Event<> impressionRecorded, clicked, opened, closed;
  Event<const std::string&> failed;

  FullScreenAd(AdService& service, AdFormat format, std::string unitId)
      : service_(service), format_(format), unitId_(std::move(unitId)) {}

  bool CanShow() const { return !used_; }
  void Show(std::function<void(const AdReward&)> rewarded = {});
  std::string ResponseInfo() const { return "local advert for " + unitId_; }

 private:
  AdService& service_;
  AdFormat format_;
  std::string unitId_;
  bool used_ = false;
};

// A strip at the top of the screen, from Load for as long as this lives.
class BannerView {
 public:
  BannerView(AdService& service, std::string unitId)
      : service_(service), unitId_(std::move(unitId)) {}
  BannerView(const BannerView&) = delete;
  ~BannerView();

  void Load();

 private:
  AdService& service_;
  std::string unitId_;
  Ref<Object> panel_;
};

// One per engine: `engine.Shared<AdService>()`.
class AdService {
 public:
  struct PanelActions {
    std::function<void()> click, close;
  };
  // Builds what an advert looks like, and returns its root.
  std::function<Object&(AdFormat, const PanelActions&)> addPanel;

  explicit AdService(Engine& engine) : engine_(engine) {}

  // These answer a little later, paused or not, and across scene loads.
  void Initialize(std::function<void()> done);
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd>, const std::string& error)>;
  void Load(AdFormat format, const std::string& unitId, Loaded loaded);

 private:
  friend class BannerView;
  friend class FullScreenAd;

  // Empty if an advert can be had for that unit.
  std::string LoadError(const std::string& unitId);
  Object& OpenPanel(AdFormat format, PanelActions actions);
  void Later(std::function<void()> call);

  Engine& engine_;
  Ref<Component> host_;
  Ref<Object> fullScreen_;
};

}  // namespace boleia
