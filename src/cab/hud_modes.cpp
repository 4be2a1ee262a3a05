/*
 * Switches the HUD between three groups of readouts, applies graphics presets, types out a text
 * and shows an image inside a trigger. Each mode method sets all three groups, so the result does
 * not depend on the mode before. The buttons form a ring: minimap to speed, speed to fuel, fuel to
 * minimap.
 */
#include "cab/hud_modes.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/frame_cap.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace boleia {
namespace {

void SetAll(bool active, std::initializer_list<Ref<Object>> objects) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

// In UTF-8 the bytes after a character's first have 10 as their top bits. 0xC3 masks to 0xC0 and
// starts a character; 0xA3 masks to 0x80 and continues one.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void A_MenuController::OnFirstFrame() {
  DesativaGPSAtivaKM->onClick.Add(Calls(*this, &A_MenuController::DesativarGPS));
  DesativaKMAtivaFPS->onClick.Add(Calls(*this, &A_MenuController::DesativarKM));
  DesativaFpsAtivaGps->onClick.Add(Calls(*this, &A_MenuController::DesativarFPS));
  Pause->onClick.Add(Calls(*this, &A_MenuController::Configuracao));
}

void A_MenuController::ShowMinimap(bool shown) {
  SetAll(shown, {MiniMapa, FPS, TextoKM2, DesativaGPSAtivaKM->object()});
}

void A_MenuController::ShowSpeed(bool shown) {
  SetAll(shown, {TextoKMH, ValorKMH, DesativaKMAtivaFPS->object(), AtivaKMDesativaGPS->object()});
}

void A_MenuController::ShowFuel(bool shown) {
  SetAll(shown, {Gasolina, ImagemGasolina, Sono, ImagemSono, Dinheiro,
                 DesativaFpsAtivaGps->object(), AtivaFPSDesativaKM->object()});
}

void A_MenuController::DesativarGPS() {
  ShowMinimap(false);
  ShowSpeed(true);
  ShowFuel(false);
}

void A_MenuController::DesativarKM() {
  ShowMinimap(false);
  ShowSpeed(false);
  ShowFuel(true);
}

void A_MenuController::DesativarFPS() {
  ShowMinimap(true);
  ShowSpeed(false);
  ShowFuel(false);
}

void A_MenuController::Preset(int level) {
  engine().graphics.SetQualityLevel(level);
  // The map's light comes in at level 2 and the water at level 3, so Medium has the light but dry
  // roads.
  LuzMapa->SetEnabled(level >= 2);
  const bool wet = level >= 3;
  for (const auto& road : PistasMolhada) road->shinesWhenWet = wet;
  ParticulaAgua->SetActive(wet);
  for (const Ref<Object>& spray : WheelWater) spray->SetActive(wet);
}

void AnimText::OnCreate() {
  txt = object().Require<Text>();
  // The label is emptied before the routine starts, since PlayText appends to it; story keeps the
  // whole text.
  story = std::exchange(txt->text, "");
  StartRoutine(PlayText(story));
}

// The text is taken by value so that the routine owns a copy that lasts through its waits.
Routine AnimText::PlayText(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    txt->text += text[i];
    // Waits only after a whole character, so an accented letter of two bytes appears at once. For
    // the last byte, text[i + 1] is the string's terminating null, which may be read and counts as
    // a new character.
    if (!ContinuesCharacter(text[i + 1])) co_await Seconds(0.25f);
  }
}

void ApllicationSet::OnCreate() { engine().Shared<FrameCap>().targetFrameRate = 999; }

void AtivarImagemEntrar::OnTriggerEnter(Collider& other) {
  if (other.object().tag == "Player") BotaoSair->SetEnabled(true);
}

void AtivarImagemEntrar::OnTriggerExit(Collider& other) {
  if (other.object().tag == "Player") BotaoSair->SetEnabled(false);
}

}  // namespace boleia
