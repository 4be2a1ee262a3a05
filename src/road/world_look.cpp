/*
 * Both switches overwrite engine or renderer state directly and keep no earlier value, so neither
 * can undo itself.
 */
#include "road/world_look.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace boleia {

void ChangeSkybox::TrocaSkybox() { engine().graphics.environment.sky = skybox; }

void AtivaDesativaSombra::DesativaSombra() {
  for (const Ref<Renderer>& tree : Arvore) tree->castShadows = true;
}

}  // namespace boleia
