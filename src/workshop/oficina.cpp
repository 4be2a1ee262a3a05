/*
 * Runs the workshop menu by binding its buttons once, at the first frame, to methods that take an
 * index or id. Entering places the truck and swaps the driving objects for the indoor ones;
 * leaving swaps them back and starts a routine that holds both zones off for a while. Sections,
 * accessories and tints are looked up by that id, so their arrays must be filled in enum order.
 * The suspension sliders have no listener and are applied every frame instead.
 */
#include "workshop/oficina.h"

#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/listeners.h"
#include "engine/ui/controls.h"
#include "road/prompt_zone.h"
#include "workshop/adjusters.h"

namespace boleia {
namespace {

constexpr float kHeadingInside = 90;
constexpr std::array<float, 2> kHeadingOut{-90, 0};
constexpr float kLiftOnLeaving = 2;  // m/s, for one frame

}  // namespace

void Oficina::OnFirstFrame() {
  const auto bind = [this](const Ref<Button>& button, auto operation, auto argument) {
    button->onClick.Add(Calls(*this, operation, argument));
  };
  for (int i = 0; i < kColors; ++i) {
    bind(tints[i].allLights, &Oficina::ColorAllLights, ColorId(i));
    bind(tints[i].headlights, &Oficina::Farol, ColorId(i));
  }
  for (int i = 0; i < kSections; ++i) {
    bind(sections[i].open, &Oficina::Abre, SectionId(i));
    bind(sections[i].back, &Oficina::Fechar, SectionId(i));
  }
  for (int i = 0; i < kAccessories; ++i) {
    bind(accessories[i].fit, &Oficina::Ativar, AccessoryId(i));
    bind(accessories[i].remove, &Oficina::Desativar, AccessoryId(i));
  }
  for (size_t i = 0; i < branches.size(); ++i) {
    bind(branches[i].Sim, &Oficina::AbreOficina, i);
    bind(branches[i].Não, &Oficina::DesativaCanvas, i);
    bind(branches[i].leave, &Oficina::DesativaCanvas, i);
  }
}

void Oficina::OnFrame() {
  SuspensaoFrente();
  SuspensaoTras();
}

void Oficina::SuspensaoFrente() { SetTravel(RodasFrente, *EixoFrente); }
void Oficina::SuspensaoTras() { SetTravel(RodasTras, *EixoTras); }

void Oficina::AbreOficina(size_t branch) {
  const Branch& here = branches.at(branch);
  Caminhão->SetPose({here.PosicaoRotação, Euler(0, kHeadingInside, 0)});
  ShowInside(here, true);
  // Compares addresses, so both names must stay references: a copy would match neither branch.
  for (const Branch& each : branches) each.VoltarOficina->SetActive(&each == &here);
}

// The prompt's refusal comes here too, with the truck still outside. ShowInside then hides the
// prompt and otherwise sets what a truck outside should have anyway.
void Oficina::DesativaCanvas(size_t branch) {
  StartRoutine(EsperarTempo(TempoDaImagem));
  // At 60 frames a second this raises the truck by 2/60, about 0.03 m.
  Caminhão->Translate(kUp * kLiftOnLeaving * engine().time.delta);
  // at() throws for a branch past 1, so the unchecked index below is within range.
  Caminhão->SetRotation(Euler(0, kHeadingOut.at(branch), 0));
  ShowInside(branches[branch], false);
}

void Oficina::ShowInside(const Branch& branch, bool inside) {
  branch.CanvasDesejaEntrar->SetActive(false);
  branch.IconeOficina->SetActive(false);
  for (const Ref<Object>& outdoors : {VidrosChuva, Chuva, Lights, Vehicle, Default, Gears,
                                      branch.CuboDesativa, MapaYelt, CamerasCaminhão}) {
    outdoors->SetActive(!inside);
  }
  for (const Ref<Object>& indoors :
       {CanvasInicial, OficinaEntra, branch.OficinaInterna, CameraOficina, ObjetoOficina}) {
    indoors->SetActive(inside);
  }
}

Routine Oficina::EsperarTempo(float tempo) {
  EnableZones(false);
  co_await Seconds(tempo);
  EnableZones(true);
}

void Oficina::EnableZones(bool enabled) {
  for (const Branch& branch : branches) {
    // Shown on both calls, so the icon that ShowInside hides on leaving is back by the end of the
    // wait.
    branch.IconeOficina->SetActive(true);
    branch.CuboDesativa->Require<OffCanvas>().SetEnabled(enabled);
  }
}

void Oficina::Abre(SectionId section) {
  CanvasInicial->SetActive(false);
  sections[section].panel->SetActive(true);
}

void Oficina::Fechar(SectionId section) {
  CanvasInicial->SetActive(true);
  sections[section].panel->SetActive(false);
}

void Oficina::Fit(AccessoryId id, bool fitted) {
  const Accessory& accessory = accessories[id];
  accessory.model->SetActive(fitted);
  accessory.fit->object().SetActive(!fitted);
  accessory.remove->object().SetActive(fitted);
  if (id == Defletor2) accessories[Defletor1].model->SetActive(false);
  // Foguinho has four renderers apart from its model, which must be switched along with it.
  if (id != Foguinho) return;
  for (const Ref<MeshRenderer>& part : FoguinhoParts) part->SetEnabled(fitted);
}

void Oficina::ColorAllLights(ColorId color) {
  LuzInterna->color = tints[color].color;
  Farol(color);
}

void Oficina::Farol(ColorId color) {
  ColorLight->emission = ColorLight->color = Projetor->color = tints[color].color;
}

}  // namespace boleia
