// Mud on the unpaved roads, the wash, and the yard that lends trailers.
#include "engine/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "freight/job_board.h"
#include "map/map.h"
#include "scenes/trailers/trailers.h"
#include "scenes/vehicles/wheel_looks.h"
#include "scenes/workshop/pieces.h"
#include "scenes/zones/zones.h"
#include "workshop/finishes.h"
#include "workshop/trailer_chooser.h"

namespace boleia::workshop {
namespace {

// With this inset a 100 m road gets its zones at 20 m and 80 m.
constexpr float kMudFromJunction = 20;   // m, so that passing by on the asphalt is clean
constexpr float kBesideTheLoop = 10.5f;  // m from a trailer's zone to its bay

struct Bay {
  const char *kind, *trailer, *zone, *button, *handler, *caption;
  // It is added to the yaw of the stop's own forward direction, so a stop that faces 30 degrees
  // gives bays at 120, 30 and -60.
  float turn;  // degrees round the yard from its stop
};
// A row's index here is also its index in the chooser's choices, so the order of the rows is the
// order of the choices.
constexpr Bay kBays[EscolhaCarreta::kKinds] = {
    {"log", "CarretaTora", "CT", "Tora", "AtivaTora", "Engatar a de toras", 90},
    {"box", "CarretaBau", "CB", "Bau", "AtivaBau", "Engatar o baú", 0},
    {"btrain", "CarretaBiTrem", "CG", "BiTrem", "AtivaBTrem", "Engatar o bitrem", -90},
};

// Parks one trailer and builds the prompt, button and zone that offer it. The returned choice ties
// them together by the trailer's joint, and AddTrailerYard then wires up its button and zone.
EscolhaCarreta::Choice AddBay(const Bay& bay, const Site& site, Object& canvas) {
  const Pose stop = site.SpawnFacing(YawOf(site.stop.rotation * kForward) + bay.turn);
  // The offset is multiplied by the stop's pose, so the trailer keeps its place beside the zone
  // whichever way the bay is turned.
  const Trailer trailer =
      AddTrailer(canvas.scene(), bay.kind, bay.trailer, stop * Pose{{kBesideTheLoop, 0, 7}});
  Object& prompt = AddGroup(canvas, std::string("Canvas") + bay.button);
  EscolhaCarreta::Choice choice{
      .button = AddPromptButton(prompt, bay.button, bay.caption, "link-variant"),
      .Carreta = trailer.joint,
      .zone = AddPromptZone(canvas.scene(), bay.zone, stop, prompt, {"link-variant"}, 5)};
  // The trailer's own "PeAlto" is the folded pair, which is the one to show.
  for (const Trailer::Legs& legs : trailer.legs) {
    // The two names cross over: the pair that is up in the trailer's terms fills PéBaixo, and the
    // pair that is down fills PéAlto.
    choice.legs.push_back({.PéBaixo = legs.up, .PéAlto = legs.down});
  }
  return choice;
}

// A zone repaints the wheels of the truck and of any trailer that it tows.
void Aim(WheelZone& zone, const std::shared_ptr<Material>& wheels, const WheelLooks& looks) {
  zone.Roda = wheels;
  zone.RodaCarreta = zone.RodaCarreta2 = looks.trailers;
}

// Near both ends of every unpaved road.
void AddMud(Scene& scene, const Map& map, const std::shared_ptr<Material>& wheels,
            const WheelLooks& looks) {
  for (const Road& road : map.roads) {
    if (road.paved) continue;
    // A short road must not put a zone beyond its end. At 30 m the second place is max(20, 10), so
    // both zones lie at 20 m; at 12 m both lie at 12 m, the far end.
    const float length = road.centre.Length(), inset = std::min(kMudFromJunction, length);
    for (const float along : {inset, std::max(inset, length - inset)}) {
      const Pose place{road.centre.At(along) - kUp};
      auto& mud =
          AddZoneVolume(scene, "Sujeira_Roda", place, road.profile.HalfWidth()).Add<Sujeira_Roda>();
      mud.RodaSuja = mud.RodaSujaCarreta = mud.RodaSujaCarreta2 = looks.muddy;
      Aim(mud, wheels, looks);
    }
  }
}

void AddWash(Scene& scene, const Map& map, const std::shared_ptr<Material>& wheels,
             const WheelLooks& looks) {
  // The wash zone gets the parent of the notice's object as its prompt, not that object itself.
  Object& notice = *AddNotice(AddCanvas(scene, "CanvasLavaJato"), "RodasLavadas", "Rodas lavadas!",
                              "car-wash", PromptPlace(), Theme::kBlue)
                        .object()
                        .Parent();
  auto& wash = AddPromptZone(scene, "Limpa_Roda", map.FindSite("LavaJato").stop, notice,
                             {"car-wash", Theme::kBlue})
                   .object()
                   .Add<Limpa_Roda>();
  wash.RodaLimpa = wash.RodaLimpaCarreta = wash.RodaLimpaCarreta2 = looks.clean;
  Aim(wash, wheels, looks);
}

}  // namespace

// The first wheel in the list stands for the whole truck: its material is the one handed to the
// mud, the wash and Rodas_Limpas, so they all work on the same object. The truck must have at
// least one wheel, and that wheel a Renderer.
void AddDirtAndWash(const Vehicle& truck) {
  Scene& scene = truck.root->scene();
  const Map& map = scene.engine().Shared<Map>();
  const WheelLooks& looks = scene.engine().Shared<WheelLooks>();
  const auto wheels = truck.body.wheels.front()->Require<Renderer>().material;
  AddMud(scene, map, wheels, looks);
  AddWash(scene, map, wheels, looks);
  auto& fresh = scene.Add("Rodas_Limpas").Add<Rodas_Limpas>();
  // Both lists have the truck's entry first and the trailers' second; keep them in step.
  fresh.MatLimpa = {wheels, looks.trailers};
  fresh.RodaLimpa = {looks.clean, looks.clean};
}

// Runs after the workshops are built: it reads the Vehicle group and the first branch's zone and
// icon. The board's company zones and markers must also be in place, because the loan takes copies
// of the lists.
void AddTrailerYard(const Fitting& f, JobBoard& board) {
  Scene& scene = f.truck.root->scene();
  const Site& site = scene.engine().Shared<Map>().FindSite("PatioDeCarretas");
  Object& canvas = AddCanvas(*f.oficina.Vehicle, "EscolhaCarreta");
  auto& chooser = canvas.Add<EscolhaCarreta>();
  chooser.Caminhao = f.truck.root->Require<RigidBody>();
  chooser.Icone3D = f.oficina.branches[0].IconeOficina;
  chooser.Oficina = f.oficina.branches[0].CuboDesativa->Require<OffCanvas>();

  auto& loan = canvas.Add<TrailerLoan>();
  loan.chooser = chooser;
  for (int i = 0; i < EscolhaCarreta::kKinds; ++i) {
    chooser.choices[i] = AddBay(kBays[i], site, canvas);
    chooser.choices[i].button->onClick.Add(Calls(loan, &TrailerLoan::Begin));
    // The bays join the board's list before the loan copies it below, so the loan's zones include
    // the trailer bays as well as the workshops.
    board.workshopZones.push_back(chooser.choices[i].zone);
  }
  loan.zones = board.workshopZones;
  loan.zones.insert(loan.zones.end(), board.companyZones.begin(), board.companyZones.end());
  // Unlike the zones, the markers gain nothing from the bays: they are the workshops' icons
  // followed by the companies' markers.
  loan.markers = board.workshopIcons;
  loan.markers.insert(loan.markers.end(), board.companyMarkers.begin(), board.companyMarkers.end());
  Button& giveBack = AddButton(canvas, "DevolverCarreta", "Devolver carreta",
                               At(Corner::Top, {0, 76}, {250, 54}), ButtonStyle::Glass, "undo");
  giveBack.onClick.Add(Calls(loan, &TrailerLoan::End));
  // Nothing is on loan when the scene starts, so there is nothing to give back yet.
  giveBack.object().SetActive(false);
  loan.giveBack = giveBack.object();
}

}  // namespace boleia::workshop
