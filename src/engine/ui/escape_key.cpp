/*
 * Notes in `OnFrame` whether Escape was pressed while a hit test at the rectangle's centre finds
 * this object, and clicks its button in `OnAfterFrame`.
 */
#include "engine/ui/escape_key.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace boleia {

void ClickedByEscape::OnFrame() {
  due_ = engine().input.KeyPressed(Key::Escape) &&
         engine().ui.HitAt(object().Require<UiRect>().ScreenBox().Centre()) == &object();
}

void ClickedByEscape::OnAfterFrame() {
  if (std::exchange(due_, false)) object().Require<Button>().onClick();
}

}  // namespace boleia
