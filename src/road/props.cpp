#include "road/props.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace boleia {

void Rotate::OnFrame() { object().Rotate(kForward * speed * engine().time.delta); }

void Flash::OnEnable() { object().Require<Image>().color.a = 0.8f; }

void Flash::OnFrame() {
  float& opacity = object().Require<Image>().color.a;
  opacity = MoveTowards(opacity, 0, 3 * engine().time.realDelta);
}

void TrocaItinerario::OnFirstFrame() { rend = object().Require<Renderer>(); }

void TrocaItinerario::OnFrame() {
  if (textures.empty()) return;
  const auto turn = static_cast<size_t>(std::max(Ratio(engine().time.now, changeInterval), 0.0f));
  Material& material = rend->OwnMaterial();
  material.texture = textures[turn % textures.size()];
  material.SetTexture("_EmissionMap", material.texture);
}

}  // namespace boleia
