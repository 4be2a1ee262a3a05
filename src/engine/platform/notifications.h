// Desktop notifications at a later time. A small program of ours, boleia-notify, waits for that
// time, so that they also come after the game has quit.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace boleia {

class Engine;

struct NotificationChannel {
  enum Importance { kNone = 0, kLow = 2, kDefault = 3, kHigh = 4 };

  std::string id, name, description;
  Importance importance = kDefault;
};

struct Notification {
  std::string title, text;
  std::string smallIcon, largeIcon;  // of data/icons, without the extension
  float delaySeconds = 0;
};

// One per engine: `engine.Shared<Notifications>()`. One is pending at most, for each save folder.
// Nothing reaches the desktop unless a person is playing.
class Notifications {
 public:
  explicit Notifications(Engine& engine) : engine_(engine) {}

  void RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
  // Returns its identifier.
  int Send(const Notification& notification, const std::string& channelId);
  // Pending or shown, from this run or an earlier one.
  void CancelAll();
  const std::optional<Notification>& Pending() const { return pending_; }

 private:
  std::filesystem::path TicketFile() const;

  Engine& engine_;
  std::map<std::string, NotificationChannel> channels_;
  std::optional<Notification> pending_;
  int sent_ = 0;
};

// All of boleia-notify. Returns its exit status.
int RunNotifier(std::span<char*> arguments);

}  // namespace boleia
