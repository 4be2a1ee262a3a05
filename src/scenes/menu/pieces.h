// What the menu is put together from. The dialogs start hidden.
#pragma once

#include <array>

#include "engine/scene/ref.h"

namespace boleia {

class Menu;
class Object;
class Renderer;
class Scene;

struct Garage {
  std::array<Ref<Renderer>, 4> trees;
  Object* lamps;  // the truck's, lit; starts hidden
};

// The sun, the camera, the player's best vehicle and the chosen driver.
Garage AddGarage(Scene& scene);
// Closing it loads the menu again, which then shows the new driver.
Object& AddProfile(Object& canvas, Menu& menu);
Object& AddStatistics(Object& canvas);

}  // namespace boleia
