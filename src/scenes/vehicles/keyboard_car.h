// Puts the small keyboard car into a scene.
#pragma once

#include <string>

#include "scenes/vehicles/body.h"

namespace boleia {

class CarPhysic;
class Scene;

struct KeyboardCar {
  Object* root;
  CarPhysic* driver;  // starts disabled, with the brakes on: it obeys the keys whoever they are for
  VehicleBody body;
};

KeyboardCar AddKeyboardCar(Scene& scene, std::string name, const Pose& pose);

}  // namespace boleia
