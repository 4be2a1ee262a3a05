/*
 * Makes the cargo that appears on a rigid truck and the trailers that appear behind a hauler, and
 * hands them to the board. The names in the tables are the link: routes use them, the objects
 * carry them, and the two checks at the end test against the same tables. The board's routes and
 * its loading time must be set before the cargo models are made.
 */
#include "scenes/freight/loads.h"

#include "art/freight/cargo.h"
#include "cab/visibility.h"
#include "engine/render/mesh_renderer.h"
#include "freight/cargo_board.h"
#include "freight/flourish.h"
#include "scenes/trailers/trailers.h"

namespace boleia {
namespace {

using Recipe = void (*)(CargoModel&, const LoadSpace&);

// Two names may share a recipe, as both kinds of produce do, yet each gets an object of its own.
const std::map<std::string_view, Recipe> kRecipes{
    {"CargaBau", cargo::Box},
    {"Refrigeração", cargo::Chiller},
    {"CargaCarroceria", cargo::Stakes},
    {"CargaGranel", cargo::Bulk},
    {"CargaBoiadeiro", cargo::Cattle},
    {"Verduras", cargo::Produce},
    {"FrutasVerduras", cargo::Produce},
    {"CargaPneus", cargo::Tyres},
    {"Toras", cargo::Logs},
    {"Obras", cargo::Bricks},
};

// The hauler's trailers besides the box, with the kind of each.
struct TrailerKind {
  std::string_view name, kind;
};
constexpr TrailerKind kTrailers[] = {
    {"CarretaGranel", "bulk"},    {"CarretaMadeira", "log"},   {"CarretaCaçamba", "tipper"},
    {"CarretaCebolao", "cement"}, {"CarretaGasolina", "fuel"},
};
constexpr std::string_view kBoxTrailer = "CarretaBau", kReefer = "Refrigeração";

// It grows out of the bed while the truck is being loaded.
Object& AddCargoModel(Object& body, const std::string& name, const LoadSpace& space,
                      float seconds) {
  CargoModel model;
  // Throws for a name without a recipe, so a route's loads should have passed IsCargoModel.
  kRecipes.at(name)(model, space);
  Object& object = body.AddChild(name, space.floor);
  object.SetActive(false);
  object.Add<MeshRenderer>(MakeMesh(model.mesh.Take()), MakeMaterial());
  if (!model.inscriptions.empty()) AddLettering(object, "Lettering", model.inscriptions, kInfinity);
  // Only the height grows, from the floor up. With 2 s of loading, the cargo stays at a twentieth
  // until 0.3 s and is full at 1.7 s.
  object.Add<Flourish>(seconds, [](Object& growing, float t) {
    growing.SetLocalScale({1, Lerp(0.05f, 1, SmoothStep(0.15f, 0.85f, t)), 1});
  });
  return object;
}

}  // namespace

void AddCargoModels(CargoBoard& board, const Vehicle& truck, const std::string& modelName) {
  const LoadSpace space =
      LoadSpaceOf(LoadVehicleDesign(board.engine(), modelName), *truck.body.model);
  for (const RouteRow& route : board.table.routes) {
    for (const std::string& name : route.load) {
      // Routes that carry the same load share one model.
      if (board.fields.contains(name)) continue;
      board.Fill(AddCargoModel(*truck.body.root, name, space, board.TempoCarregamento));
    }
  }
}

void AddTrailers(CargoBoard& board, const Vehicle& truck) {
  const Trailer box = AddHitchedTrailer(truck, "box", std::string(kBoxTrailer));
  Object& chilled = AddBodywork(box, "reefer");
  // Fill is given objects and no names, so the reefer gets its name before it is handed over.
  chilled.name = kReefer;
  // Dry and chilled bodywork belong to one trailer, so the dry one shows with the trailer except
  // when the reefer is on.
  auto& dryBox = box.root->Add<ShownWith>();
  dryBox.shown = box.bodywork;
  dryBox.anyOf = {box.root};
  dryBox.noneOf = {chilled};
  board.Fill(*box.root, chilled);
  for (const auto& [name, kind] : kTrailers) {
    board.Fill(*AddHitchedTrailer(truck, std::string(kind), std::string(name)).root);
  }
}

bool IsCargoModel(std::string_view name) { return kRecipes.contains(name); }

bool IsTrailerLoad(std::string_view name) {
  // The box and its reefer are built apart from the table, so they are tested apart too.
  return name == kBoxTrailer || name == kReefer ||
         std::ranges::find(kTrailers, name, &TrailerKind::name) != std::end(kTrailers);
}

}  // namespace boleia
