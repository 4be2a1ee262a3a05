// The dealer's forecourt, where the shop shows its vehicles.
#pragma once

#include <string>

namespace boleia {

class Object;
class Scene;

void AddShowroom(Scene& scene);
// That model on the turntable, with a camera that frames it. Starts hidden, and is built only when
// first shown.
Object& AddDisplay(Scene& scene, std::string name, std::string model);

}  // namespace boleia
