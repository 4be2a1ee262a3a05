// What the game asks of the device as a whole: the reminder, the browser, memory and quitting.
#pragma once

#include <string>

#include "engine/platform/notifications.h"
#include "engine/scene/component.h"

namespace boleia {

// Each start replaces the reminder of the one before.
class NotificationManager : public Component {
 public:
  float delaySeconds = 600;
  NotificationChannel defaultChannel;
  int id = 0;

  void OnFirstFrame() override;
};

class GarbageCollect : public Component {
 public:
  void RodaLimpeza();
  void OnFirstFrame() override;
};

class OpenUrl : public Component {
 public:
  std::string Url;  // http or https

  void Open();
};

class QuitAPP : public Component {
 public:
  void doquit();
};

}  // namespace boleia
