// The graphics choices that are stored: restored at creation, and applied and stored when made.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;
class Toggle;

// With no buttons and no toggle it only restores.
class PauseMenu : public Component {
 public:
  using Buttons = std::vector<Ref<Button>>;

  // Each button passes its own index to its group's operation.
  Buttons btns_quality, btns_shadow, btns_antialiasing, btns_anisotropic, btns_resolucao;
  Vec2 defaultResolution;  // the screen's size at the very first start
  Color activec, unactive;
  Ref<Toggle> PenteTurbina;  // the up-shift whistle

  void InitializeSettings();
  // Also puts the next three back to that level's own values.
  void btn_Quality(int a);
  void btn_Sombra(int a);
  void btn_AntrostopicFilter(int a);
  void btn_Antialiasing(int a);
  void btn_Resolucao(int a);
  void AtivarPenteTurbina();
  void setBtnColor(const Buttons& buttons, int active) const;
  int antialiasingIndex() const;

  void OnCreate() override { InitializeSettings(); }

 private:
  void ReadNativeSize();
  Size SizeFor(int resolution) const;
  void Choose(const char* key, const Buttons& buttons, int index);
};

}  // namespace boleia
