/*
 * Two switches are checked every frame, while the sky and the shadows change only when their
 * methods are called.
 */
#include "road/switches.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace boleia {

void DesativarObject::OnFrame() { Objeto2->SetActive(!Objeto1->Active()); }

void DesativarPorta::OnFrame() {
  // Reacts to the release, so holding the key down does not keep swapping the pictures.
  if (!engine().input.onScreen.KeyReleased(Key::T)) return;
  for (Image* image : {&*PortaAberta, &*PortaFechada}) image->SetEnabled(!image->Running());
}

void ChangeSkybox::TrocaSkybox() { engine().graphics.environment.sky = skybox; }

void AtivaDesativaSombra::DesativaSombra() {
  for (const Ref<Renderer>& tree : Arvore) tree->castShadows = true;
}

}  // namespace boleia
