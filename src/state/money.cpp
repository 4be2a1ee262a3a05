/*
 * Shows the shared balance, saves it each frame and pays into it. Pay only changes the number in
 * memory; the next OnFrame brings it to the text and the store. The buttons of DinheiroKombi reach
 * the same Pay once its first frame has bound them.
 */
#include "state/money.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/currency.h"
#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "state/data_game.h"

namespace boleia {

void MoneyDisplay::Pay(float reais) { ProgressOf(engine()).Result += reais; }

void MoneyDisplay::OnFrame() {
  if (!progress_) progress_ = &ProgressOf(engine());
  const Progress& progress = *progress_;
  // shown_ starts empty, which equals no balance, so the first frame writes the text even for
  // zero.
  if (shown_ != progress.Result) MoneyUI->text = FormatCurrency(progress.Result);
  shown_ = progress.Result;
  progress.SaveBalance(engine().prefs);

  if (!developerKeys) return;
  if (engine().input.KeyPressed(Key::E)) Pay(90'000);
  if (engine().input.KeyPressed(Key::T)) Pay(-1'000'000);
}

DinheiroKombi::PayButton& DinheiroKombi::PayButtonNamed(std::string_view name) {
  const auto found = std::ranges::find(payButtons, name, &PayButton::name);
  if (found == payButtons.end()) throw SceneError("no pay button '" + std::string(name) + "'");
  return *found;
}

void DinheiroKombi::Bind(Button& button, Payout payout) {
  // The amount is fixed here; a later change to the entry's payout does not reach the click.
  button.onClick.Add(Calls(*this, &DinheiroKombi::Pay, static_cast<float>(payout)));
}

void DinheiroKombi::OnFirstFrame() {
  for (const PayButton& entry : payButtons) Bind(*entry.button, entry.payout);
}

}  // namespace boleia
