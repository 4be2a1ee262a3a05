/*
 * Passes the given name straight to the engine's scene loader, with no check of its own.
 */
#include "menus/menu.h"

#include "engine/engine.h"

namespace boleia {

void Menu::ChangeScene(const std::string& value) { engine().scene.Load(value); }

void Menu::SetChecked(const std::string&, bool) {
  throw SceneError("SetChecked is not implemented");
}

}  // namespace boleia
