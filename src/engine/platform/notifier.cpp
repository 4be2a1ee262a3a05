// The waiting end of notifications.h.
#include <libnotify/notify.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/notifications.h"

namespace boleia {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::system_clock;

// Positions in the command line, after the program's own name. The order must match the list that
// Notifications::Send passes to StartDetached.
enum Argument { kFile = 1, kTicket, kDelay, kImportance, kTitle, kText, kSmall, kLarge, kCount };

constexpr auto kLookEvery = 200ms;
// A notification still on screen after this long is no longer withdrawn by the next start.
constexpr auto kWatchShown = 60s;

// False as soon as the ticket is withdrawn.
bool HoldsTicketFor(std::span<char*> arguments, std::chrono::duration<double> time) {
  // The ticket is read before the time is tested, so even a delay of 0 checks it once. A removed
  // file leaves current empty, which doesn't match. By the wall clock, time that the machine
  // spends asleep counts too.
  for (const auto end = WallClock::now() + time;; std::this_thread::sleep_for(kLookEvery)) {
    std::string current;
    std::ifstream(arguments[kFile]) >> current;
    if (current != arguments[kTicket]) return false;
    if (WallClock::now() >= end) return true;
  }
}

NotifyUrgency UrgencyOf(int importance) {
  if (importance == NotificationChannel::kHigh) return NOTIFY_URGENCY_CRITICAL;
  return importance == NotificationChannel::kLow ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL;
}

}  // namespace

int RunNotifier(std::span<char*> arguments) {
  // Exit status 2 means a wrong argument count, 1 that the notification couldn't be shown, and 0
  // that it was shown or withdrawn in time.
  if (arguments.size() != kCount) return 2;
  if (!HoldsTicketFor(arguments, 1s * std::atof(arguments[kDelay]))) return 0;

  notify_init("Boleia");
  NotifyNotification* note =
      notify_notification_new(arguments[kTitle], arguments[kText], arguments[kSmall]);
  notify_notification_set_hint(note, "image-path", g_variant_new_string(arguments[kLarge]));
  notify_notification_set_urgency(note, UrgencyOf(std::atoi(arguments[kImportance])));
  const bool shown = notify_notification_show(note, nullptr);
  // Keeps watching after showing, so that CancelAll or a newer Send also takes down a notification
  // already on screen.
  if (shown && !HoldsTicketFor(arguments, kWatchShown)) notify_notification_close(note, nullptr);
  g_object_unref(note);
  notify_uninit();
  return shown ? 0 : 1;
}

}  // namespace boleia
