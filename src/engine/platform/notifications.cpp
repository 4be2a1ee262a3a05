/*
 * Hands a notification to a detached boleia-notify process and steers it afterwards through a
 * ticket file. Send overwrites the ticket and CancelAll removes it; either way an earlier notifier
 * that is still watching finds that its own no longer matches, and ends.
 */
#include "engine/platform/notifications.h"

#include <chrono>
#include <fstream>

#include "engine/engine.h"
#include "engine/platform/process.h"

namespace boleia {

// It holds the ticket of the one notifier that may go on; any other ends itself.
std::filesystem::path Notifications::TicketFile() const {
  return engine_.options.saveDir / "notification";
}

int Notifications::Send(const Notification& notification, const std::string& channelId) {
  // Throws std::out_of_range for a channel that was never registered, before anything has changed.
  const NotificationChannel::Importance importance = channels_.at(channelId).importance;
  pending_ = notification;
  // Even when nothing will be shown, the notification is pending and uses up an identifier.
  if (!engine_.options.interactive || importance == NotificationChannel::kNone) return ++sent_;

  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string ticket = std::to_string(now.count());
  // The temporary stream closes here, so the ticket is on disk before the notifier starts and
  // looks for it.
  std::ofstream(TicketFile()) << ticket;
  const auto icon = [&](const std::string& name) {
    return std::filesystem::absolute(engine_.options.dataDir / "icons" / (name + ".svg"));
  };
  StartDetached({ProgramDir() / "boleia-notify", TicketFile(), ticket,
                 std::to_string(notification.delaySeconds), std::to_string(importance),
                 notification.title, notification.text, icon(notification.smallIcon),
                 icon(notification.largeIcon)});
  return ++sent_;
}

void Notifications::CancelAll() {
  pending_.reset();
  std::error_code ignored;
  // A run with nobody playing leaves the ticket of a played one alone.
  if (engine_.options.interactive) std::filesystem::remove(TicketFile(), ignored);
}

}  // namespace boleia
