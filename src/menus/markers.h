// Components of the menus that only mark an object; they do nothing.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Tradutor : public Component {};
class ControlScene : public Component {};

}  // namespace boleia
