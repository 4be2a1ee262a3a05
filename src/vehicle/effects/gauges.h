// The instrument panel at the bottom of the screen. Its vehicle writes the readings every frame.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Image;
class Text;
class UiRect;

// "R", or "D" and the gear's number.
std::string GearName(int gear);

// Belongs on a canvas, above a child "background" in which it finds its parts by name.
class DrelmGauges : public Component {
 public:
  int vehicleKmh = 0;
  float vehiclePercentkmh = 0;  // all four shares are 0..1
  float vehiclePercentrpm = 0;
  int vehicleCurrentRpm = 0;
  int vehicleCurrentGear = 0;
  float vehiclePercentDamage = 0;
  float vehiclePercentFuel = 0;  // used: 0 is a full tank
  bool handBrakeTrue = false;
  bool enabledGauge = false;
  float uiScaler = 1;
  float uiOffset = 0;  // from the middle of the screen, in screen widths
  bool enableDamageText = false;
  bool autoGears = false;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct Dial {
    Ref<Object> pointer;
    Ref<Image> arc;  // optional: lit as far as the pointer
    Vec3 startEulerAngles{0};

    void Show(float degrees, float lit) const;
  };

  Dial FindDial(const std::string& name) const;
  void Place();
  void LimitReadings();
  void WriteTexts() const;

  Ref<Object> background;
  Ref<UiRect> backgroundRect;
  Dial speedPointer, rpmPointer, fuelPointer;
  Ref<Text> kmhText, mphText, rpmText, gearText, damageText, autoGearsText;
  Ref<Object> handBrakeUI, engineUI;
  float timer = 0;  // s since the texts were written
};

}  // namespace boleia
