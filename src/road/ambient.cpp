/*
 * Animates materials from the game's clock, removes props by chance and merges meshes at the
 * start.
 */
#include "road/ambient.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace boleia {

void AguaMove::OnCreate() { Rend = object().GetAllInChildren<MeshRenderer>().at(materialIndex); }

void AguaMove::OnAfterFrame() {
  // Advances even while the renderer is disabled, so the flow has moved on when it shows again.
  uvOffset += uvAnimationRate * engine().time.delta;
  if (Rend->Enabled()) Rend->OwnMaterial().offset = uvOffset;
}

void TextureVideo::OnFirstFrame() { meshRenderer = object().Require<MeshRenderer>(); }

void TextureVideo::OnFrame() {
  if (frames.empty()) return;
  // At 10 frames a second, 1.27 s gives frame 12, which in a set of 5 is index 2. The clamp comes
  // first because a negative value cannot be converted to an unsigned one.
  const auto frame = static_cast<size_t>(std::max(engine().time.now * framesPerSecond, 0.0));
  meshRenderer->OwnMaterial().texture = frames[frame % frames.size()];
}

void Acidente::OnCreate() {
  // With a chance of 10, draws 0 to 10 keep the prop.
  if (engine().random.Int(0, 100) > chanceDeAparecerEm100) object().Destroy();
}

void MeshCombine::OnFirstFrame() {
  MeshData combined;
  for (MeshRenderer* part : object().GetAllInChildren<MeshRenderer>()) {
    if (part->mesh()) combined.Append(part->mesh()->data(), part->object().Matrix());
    // The object's own renderer must stay active, since it draws the merged mesh.
    if (&part->object() != &object()) part->object().SetActive(false);
  }
  object().Require<MeshRenderer>().SetMesh(MakeMesh(std::move(combined)));
}

}  // namespace boleia
