/*
 * Hooks a scene's reward buttons up to the rewarded advert at the first frame, passing over
 * references that the scene left empty.
 */
#include "ads/ad_manager.h"

#include "engine/core/log.h"
#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"

namespace boleia {

void CenaGame::OnFirstFrame() {
  if (YU) YU->SetActive(false);
  // A copy, so that adding the two named buttons leaves Recebe unchanged.
  std::vector<Ref<Button>> buttons = Recebe;
  buttons.insert(buttons.end(), {GuinchoGratis, CombustivelGratis});
  for (const Ref<Button>& button : buttons) {
    if (button) button->onClick.Add(Calls(*this, &CenaGame::Premio));
  }
}

void CenaGame::Premio() {
  ManagerAds->RewardedST->ShowRewardedAd();
  LogInfo("MostrouPremiado");
}

}  // namespace boleia
