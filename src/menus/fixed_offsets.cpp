/*
 * Copies four stored offsets into the anchoring of four pieces of interface, paired by index.
 */
#include "menus/fixed_offsets.h"

#include "engine/ui/widget.h"

namespace boleia {

void CorrigPosition::CorrigePosição() {
  for (size_t i = 0; i < Botao.size(); ++i) Botao[i]->anchoring.offset = PosBotao[i];
}

}  // namespace boleia
