/*
 * Picks a texture from the game's clock alone, so signs with equal lists and intervals change
 * together.
 */
#include "road/destination_sign.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace boleia {

void TrocaItinerario::OnFirstFrame() { rend = object().Require<Renderer>(); }

void TrocaItinerario::OnFrame() {
  if (textures.empty()) return;
  // At 5 s with an interval of 2.33, the turn is 2, which shows the third texture.
  const auto turn = static_cast<size_t>(std::max(Ratio(engine().time.now, changeInterval), 0.0f));
  Material& material = rend->OwnMaterial();
  material.texture = textures[turn % textures.size()];
  // The glow uses the same texture, so it has to change along with the visible one.
  material.SetTexture("_EmissionMap", material.texture);
}

}  // namespace boleia
