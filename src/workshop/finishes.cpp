/*
 * Changes how shared materials look. A player-tagged collider entering a wheel zone runs the
 * subclass's texture swap, while the first-frame methods set starting textures and shaders and
 * wire the reflection buttons.
 */
#include "workshop/finishes.h"

#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"
#include "road/zone.h"

namespace boleia {

void WheelZone::OnTriggerEnter(Collider& other) {
  if (!Tagged(other, {"Player"})) return;
  ToDentro = true;
  MudaTextura();
}

void Sujeira_Roda::MudaTextura() {
  Roda->texture = RodaSuja;
  RodaCarreta->texture = RodaSujaCarreta;
  RodaCarreta2->texture = RodaSujaCarreta2;
}

void Limpa_Roda::MudaTextura() {
  Roda->texture = RodaLimpa;
  RodaCarreta->texture = RodaLimpaCarreta;
  RodaCarreta2->texture = RodaLimpaCarreta2;
}

void Rodas_Limpas::OnFirstFrame() {
  // A texture list shorter than the material list throws here; surplus textures are ignored.
  for (size_t i = 0; i < MatLimpa.size(); ++i) MatLimpa[i]->texture = RodaLimpa.at(i);
}

void TrocaShader::OnFirstFrame() {
  Base->shader = shaderDiffuse;
  AtivaReflexos->onClick.Add(Calls(*this, &TrocaShader::TrocaReflexos));
  DesativaReflexos->onClick.Add(Calls(*this, &TrocaShader::TrocaDiffuse));
}

// Leaves visible just the button for the opposite change, and the slider only with reflections on.
void TrocaShader::Reflect(bool on) {
  AtivaReflexos->object().SetActive(!on);
  DesativaReflexos->object().SetActive(on);
  SliderReflexos->SetActive(on);
  Base->shader = on ? shaderStandard : shaderDiffuse;
}

void ShaderMENU::OnFirstFrame() {
  for (const auto& skin : Skin) skin->shader = shaderDiffuse;
}

}  // namespace boleia
