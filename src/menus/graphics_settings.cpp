/*
 * Applies the graphics choices of a menu, stores them as preferences and colours the buttons to
 * match. Each btn_ method changes the engine's setting and then calls Choose, which does the
 * storing and colouring. InitializeSettings sends the stored choices through the same methods. The
 * quality level has to be applied before the finer settings, because it replaces them.
 */
#include "menus/graphics_settings.h"

#include <array>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls.h"

namespace boleia {
namespace {

// Preferences hold positions in these two lists, not the values, so a change of order changes what
// a stored choice means.
constexpr std::array antLArr{0, 2, 4, 8};              // samples
constexpr std::array setLArr{4.0f, 2.0f, 1.5f, 1.0f};  // the native size is divided by these
constexpr int kAnisotropyModes = 3;

int StoredChoice(const Preferences& prefs, const char* key, int fallback, size_t choices) {
  const int stored = prefs.GetInt(key, fallback);
  // With 4 choices, a stored 3 is kept, while 4 or -1 gives the fallback. The fallback itself is
  // not checked.
  return stored >= 0 && std::cmp_less(stored, choices) ? stored : fallback;
}

}  // namespace

void PauseMenu::ReadNativeSize() {
  Preferences& prefs = engine().prefs;
  Size native(prefs.GetInt("ResDefaultX"), prefs.GetInt("ResDefaultY"));
  // A stored size with a side of 0 or less counts as missing, and the present screen is stored
  // instead. Later calls use that stored size, even when the screen has another one by then.
  if (native.x <= 0 || native.y <= 0) {
    native = engine().screen;
    prefs.SetInt("ResDefaultX", native.x);
    prefs.SetInt("ResDefaultY", native.y);
  }
  defaultResolution = native;
}

Size PauseMenu::SizeFor(int resolution) const {
  constexpr float kBeyondAnyScreen = 1e6f;
  // A native 1920 x 1080 at position 2 is divided by 1.5 and gives 1280 x 720. The cap keeps even
  // an absurd stored size within what a whole number can hold. A position outside the list throws.
  return glm::min(defaultResolution / setLArr.at(resolution), kBeyondAnyScreen);
}

void PauseMenu::InitializeSettings() {
  ReadNativeSize();
  for (int i = 0; i < std::ssize(btns_resolucao); ++i) {
    btns_resolucao[i]->object().GetInChildren<Text>(Search::IncludeInactive)->text =
        fmt::format("{} X {}", SizeFor(i).x, SizeFor(i).y);
  }

  // Read first, because choosing the level overwrites the finer choices.
  const Preferences& prefs = engine().prefs;
  const int quality = StoredChoice(prefs, "quality", 2, engine().graphics.Levels().size());
  // There is no real upper limit here, because btn_Sombra takes every value from 2 up as soft
  // shadows.
  const int shadow = StoredChoice(prefs, "shadow", 0, std::numeric_limits<int>::max());
  const int anisotropic = StoredChoice(prefs, "anisotropic", 0, kAnisotropyModes);
  const int antialiasing = StoredChoice(prefs, "antialiasing", 0, antLArr.size());
  const int resolution = StoredChoice(prefs, "resolution", 2, setLArr.size());
  btn_Quality(quality);
  btn_Sombra(shadow);
  btn_AntrostopicFilter(anisotropic);
  btn_Antialiasing(antialiasing);
  btn_Resolucao(resolution);
  if (PenteTurbina) PenteTurbina->isOn = prefs.GetInt("PenteTurbina") == 1;
}

void PauseMenu::btn_Quality(int a) {
  Graphics& graphics = engine().graphics;
  graphics.SetQualityLevel(a);
  // The level brings its own shadows, antialiasing and anisotropy. They are read back and stored,
  // so the player's earlier finer choices are lost unless they are applied again afterwards.
  Choose("quality", btns_quality, a);
  Choose("shadow", btns_shadow, static_cast<int>(graphics.quality.shadows));
  Choose("antialiasing", btns_antialiasing, antialiasingIndex());
  Choose("anisotropic", btns_anisotropic, static_cast<int>(graphics.quality.anisotropy));
}

void PauseMenu::btn_Sombra(int a) {
  engine().graphics.quality.shadows = a == 0   ? Shadows::None
                                      : a == 1 ? Shadows::Hard
                                               : Shadows::Soft;
  Choose("shadow", btns_shadow, a);
}

void PauseMenu::btn_AntrostopicFilter(int a) {
  engine().graphics.quality.anisotropy = static_cast<Anisotropy>(a);
  Choose("anisotropic", btns_anisotropic, a);
}

void PauseMenu::btn_Antialiasing(int a) {
  engine().graphics.quality.antialiasing = antLArr.at(a);
  Choose("antialiasing", btns_antialiasing, a);
}

void PauseMenu::btn_Resolucao(int a) {
  const Size size = SizeFor(a);
  engine().graphics.viewSize = size;
  LogInfo("The view is drawn at {} x {}", size.x, size.y);
  Choose("resolution", btns_resolucao, a);
}

void PauseMenu::AtivarPenteTurbina() { engine().prefs.SetInt("PenteTurbina", PenteTurbina->isOn); }

void PauseMenu::Choose(const char* key, const Buttons& buttons, int index) {
  engine().prefs.SetInt(key, index);
  setBtnColor(buttons, index);
}

void PauseMenu::setBtnColor(const Buttons& buttons, int active) const {
  // An index that matches no button leaves them all in the inactive colour.
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->object().Require<Image>().color = i == active ? activec : unactive;
  }
}

int PauseMenu::antialiasingIndex() const {
  const auto found = std::ranges::find(antLArr, engine().graphics.quality.antialiasing);
  // 4 samples give position 2. A number that is not in the list counts as position 0, the choice
  // without antialiasing.
  return found == antLArr.end() ? 0 : static_cast<int>(found - antLArr.begin());
}

}  // namespace boleia
