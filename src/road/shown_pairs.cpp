/*
 * One pair follows its first member each frame; the other swaps on a key.
 */
#include "road/shown_pairs.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace boleia {

void DesativarObject::OnFrame() { Objeto2->SetActive(!Objeto1->Active()); }

void DesativarPorta::OnFrame() {
  if (!engine().input.onScreen.KeyReleased(Key::T)) return;
  // Each picture flips by itself, so exactly one must start enabled.
  for (Image* image : {&*PortaAberta, &*PortaFechada}) image->SetEnabled(!image->Running());
}

}  // namespace boleia
