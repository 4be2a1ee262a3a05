/*
 * Copies three stored counters into texts on the first frame; a count that changes later does not
 * show until the component starts anew.
 */
#include "menus/statistics.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/ui/graphic.h"

namespace boleia {

void ExibirDados::OnFirstFrame() {
  const Preferences& prefs = engine().prefs;
  Colisoes->text = std::to_string(prefs.GetInt("Colisoes"));
  Multas->text = std::to_string(prefs.GetInt("Multas"));
  Entregas->text = std::to_string(prefs.GetInt("Entregas"));
}

}  // namespace boleia
