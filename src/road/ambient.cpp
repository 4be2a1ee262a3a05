#include "road/ambient.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace boleia {

void AguaMove::OnCreate() { Rend = object().GetAllInChildren<MeshRenderer>().at(materialIndex); }

void AguaMove::OnAfterFrame() {
  uvOffset += uvAnimationRate * engine().time.delta;
  if (Rend->Enabled()) Rend->OwnMaterial().offset = uvOffset;
}

void TextureVideo::OnFirstFrame() { meshRenderer = object().Require<MeshRenderer>(); }

void TextureVideo::OnFrame() {
  if (frames.empty()) return;
  const auto frame = static_cast<size_t>(std::max(engine().time.now * framesPerSecond, 0.0));
  meshRenderer->OwnMaterial().texture = frames[frame % frames.size()];
}

void DesativarObject::OnFrame() { Objeto2->SetActive(!Objeto1->Active()); }

void DesativarPorta::OnFrame() {
  if (!engine().input.onScreen.KeyReleased(Key::T)) return;
  for (Image* image : {&*PortaAberta, &*PortaFechada}) image->SetEnabled(!image->Running());
}

void Acidente::OnCreate() {
  if (engine().random.Int(0, 100) > chanceDeAparecerEm100) object().Destroy();
}

void ChangeSkybox::TrocaSkybox() { engine().graphics.environment.sky = skybox; }

void AtivaDesativaSombra::DesativaSombra() {
  for (const Ref<Renderer>& tree : Arvore) tree->castShadows = true;
}

void MeshCombine::OnFirstFrame() {
  MeshData combined;
  for (MeshRenderer* part : object().GetAllInChildren<MeshRenderer>()) {
    if (part->mesh()) combined.Append(part->mesh()->data(), part->object().Matrix());
    if (&part->object() != &object()) part->object().SetActive(false);
  }
  object().Require<MeshRenderer>().SetMesh(MakeMesh(std::move(combined)));
}

}  // namespace boleia
