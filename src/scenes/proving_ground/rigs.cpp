// The two tractors: one to hitch by hand, and one to feel the weight of a load with.
#include "cab/hitch.h"
#include "road/prompt_zone.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/trailers/trailers.h"
#include "scenes/ui/kit.h"
#include "scenes/vehicles/extras.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::proving_ground {
namespace {

// Passed to SpotBehind with the tractor's own pose, so the loose trailer's place follows if the
// tractor is moved.
constexpr float kTrailerGap = 4;  // m

// It hangs with the dashboard's needles, which are there only while the player is at that wheel.
Object& AddDriversCanvas(const Vehicle& vehicle, std::string name) {
  return AddCanvas(*vehicle.controller->_speedometer._speedometerModel2.masterObject,
                   std::move(name));
}

// Builds the panel hidden and returns it, since the trailer's OffCanvas needs it as Canvas1. The
// two key hints have nothing wired to them here; the button is the one control that calls into
// `hitch`.
Object& AddHitchPrompt(Object& canvas, NewBehaviourScript& hitch) {
  Object& panel =
      AddPanel(canvas, "TeclasDoEngate", At(Corner::Top, {0, 20}, {250, 156}), PanelStyle::Glass);
  AddKeyHint(panel, "Engatar", "T", "Segure para engatar",
             At(Corner::TopLeft, {14, 10}, {226, 30}));
  AddKeyHint(panel, "Desengatar", "Z", "Desengatar", At(Corner::TopLeft, {14, 48}, {226, 30}));
  AddButton(panel, "Acoplar", "Recolher os pés", At(Corner::Bottom, {0, 12}, {226, Theme::kTouch}))
      .onClick.Add(Calls(hitch, &NewBehaviourScript::Acoplar));
  panel.SetActive(false);
  return panel;
}

// Only the button that would change something shows.
void AddLoadButtons(Object& canvas, PesoCarreta& weight, Object& cargo) {
  // Both buttons take this same place, so they must not show together.
  const Anchoring at = At(Corner::Top, {0, 20}, {220, Theme::kTouch});
  Button& load = AddButton(canvas, "PesoCaminhao", "Carregar", at, ButtonStyle::Glass, "weight");
  Button& unload =
      AddButton(canvas, "DesativaPesoCaminhao", "Descarregar", at, ButtonStyle::Glass, "delete");
  load.onClick.Add(Calls(weight, &PesoCarreta::PesoCaminhao));
  unload.onClick.Add(Calls(weight, &PesoCarreta::DesativaPesoCaminhao));
  // The cargo and the unload button share one state: hidden at the start, shown by a click on
  // load, hidden again by a click on unload.
  for (Object* ofLoaded : {&cargo, &unload.object()}) {
    ofLoaded->SetActive(false);
    load.onClick.Add(Shows(*ofLoaded));
    unload.onClick.Add(Hides(*ofLoaded));
  }
  // The load button runs the other way round. After loading, the cargo and Descarregar show; after
  // unloading, Carregar is back alone.
  load.onClick.Add(Hides(load.object()));
  unload.onClick.Add(Shows(load.object()));
}

}  // namespace

void AddHitchingRig(Scene& scene) {
  const Pose pose{{-9, 0, -22}, Euler(0, 25, 0)};
  const Vehicle tractor = AddVehicle(scene, "tractor", "Tractor", pose);
  AddSpringMeshes(tractor);
  const Trailer trailer =
      AddSelfDrivenTrailer(scene, "bulk", "Carreta", SpotBehind(tractor, pose, kTrailerGap));
  // The two scripts sit on different vehicles: OffCanvas on the trailer, the hitch script on the
  // tractor, with the prompt on the tractor's dashboard.
  trailer.root->Add<OffCanvas>().Canvas1 = AddHitchPrompt(AddDriversCanvas(tractor, "CanvasEngate"),
                                                          tractor.root->Add<NewBehaviourScript>());
}

void AddBallastedRig(Scene& scene) {
  const Vehicle tractor = AddVehicle(scene, "ballast", "Ballast", {{44, 0, -36}});
  const Trailer trailer = AddHitchedTrailer(tractor, "cane", "CarretaCanavieiro");
  trailer.root->SetActive(true);
  // The weight script lives on the tractor and is told of the tractor's controller and the one
  // trailer before the buttons are wired to it.
  PesoCarreta& weight = tractor.root->Add<PesoCarreta>();
  weight.Caminhao = tractor.controller;
  weight.Carreta = {trailer.root};
  AddLoadButtons(AddDriversCanvas(tractor, "CanvasCarga"), weight, *trailer.load);
}

}  // namespace boleia::proving_ground
