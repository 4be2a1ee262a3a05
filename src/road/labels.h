// Components that only label an object; they do nothing.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Terra : public Component {};
class CalculandoRota : public Component {};
class Multa_Semaforo : public Component {};
class dontCache : public Component {};

}  // namespace boleia
