/*
 * Each showing starts at 0.8 opacity and fades by 3 a second of real time, so it lasts about 0.27
 * s.
 */
#include "road/flash.h"

#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace boleia {

void Flash::OnEnable() { object().Require<Image>().color.a = 0.8f; }

void Flash::OnFrame() {
  float& opacity = object().Require<Image>().color.a;
  opacity = MoveTowards(opacity, 0, 3 * engine().time.realDelta);
}

}  // namespace boleia
