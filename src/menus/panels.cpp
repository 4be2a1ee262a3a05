/*
 * Wires menu buttons to their effects once, on the first frame, and leaves the rest to clicks. The
 * camera's six buttons all end in `Move`, while the image swap runs two listeners over one shared
 * flag. `CorrigePosição` is not wired here and needs a caller.
 */
#include "menus/panels.h"

#include "engine/engine.h"
#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace boleia {

void GPSCam::OnFirstFrame() {
  Cima->onClick.Add(Calls(*this, &GPSCam::GPSUp));
  Baixo->onClick.Add(Calls(*this, &GPSCam::GPSDown));
  Esquerda->onClick.Add(Calls(*this, &GPSCam::GPSLeft));
  Direita->onClick.Add(Calls(*this, &GPSCam::GPSRight));
  GpsUp->onClick.Add(Calls(*this, &GPSCam::GPSCima));
  GpsDown->onClick.Add(Calls(*this, &GPSCam::GPSBaixo));
}

void GPSCam::Move(Vec3 velocity) { CamGPS->Translate(velocity * engine().time.delta); }

void CorrigPosition::CorrigePosição() {
  // Offsets are assigned, not added, so calling this again changes nothing.
  for (size_t i = 0; i < Botao.size(); ++i) Botao[i]->anchoring.offset = PosBotao[i];
}

void TrocaImageButton::OnFirstFrame() {
  EstadoImagem = true;
  StartVeh->onClick.Add(Calls(*this, &TrocaImageButton::TrocaImagem));
  // Runs after the swap has read the flag; the other way round, the first press would show `Off`.
  StartVeh->onClick.Add([self = Ref(*this)] { self->EstadoImagem = !self->EstadoImagem; });
}

void TrocaImageButton::TrocaImagem() {
  On->SetActive(EstadoImagem);
  Off->SetActive(!EstadoImagem);
}

}  // namespace boleia
