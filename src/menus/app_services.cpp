/*
 * Passes requests on to the device and the engine: a delayed reminder, the regular return of freed
 * memory, opening a web address and quitting.
 */
#include "menus/app_services.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/process.h"

namespace boleia {
namespace {

constexpr float kCollectEvery = 5;  // s

}  // namespace

void NotificationManager::OnFirstFrame() {
  auto& notifications = engine().Shared<Notifications>();
  // Cancelling has to come before Send, or it would take the new reminder away too. The channel is
  // registered first because Send refers to it by id.
  notifications.CancelAll();
  defaultChannel = {"default_channel", "Default Channel", "Generic Notification"};
  notifications.RegisterChannel(defaultChannel);
  id = notifications.Send({.title = "Vamos Jogar!",
                           .text = "Entre e explore nosso jogo!",
                           .smallIcon = "icon_small",
                           .largeIcon = "icon_large",
                           .delaySeconds = delaySeconds},
                          defaultChannel.id);
}

void GarbageCollect::RodaLimpeza() { ReturnFreedMemory(); }

void GarbageCollect::OnFirstFrame() {
  CallEvery(kCollectEvery, kCollectEvery, [this] { RodaLimpeza(); });
}

void OpenUrl::Open() {
  if (!OpenWebAddress(engine(), Url)) LogWarning("Not a web address: {}", Url);
}

void QuitAPP::doquit() {
  LogInfo("HasQuitGame");
  // This only raises a flag, so the code after the call still runs.
  engine().quitRequested = true;
}

}  // namespace boleia
