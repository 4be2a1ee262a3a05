/*
 * Two click listeners share one flag: the first shows the images by it, the second flips it for
 * the next press.
 */
#include "menus/image_toggle.h"

#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"

namespace boleia {

void TrocaImageButton::OnFirstFrame() {
  EstadoImagem = true;
  StartVeh->onClick.Add(Calls(*this, &TrocaImageButton::TrocaImagem));
  // Must be added after the swap: flipped first, the opening press would show `Off`.
  StartVeh->onClick.Add([self = Ref(*this)] { self->EstadoImagem = !self->EstadoImagem; });
}

void TrocaImageButton::TrocaImagem() {
  On->SetActive(EstadoImagem);
  Off->SetActive(!EstadoImagem);
}

}  // namespace boleia
