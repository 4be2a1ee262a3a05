/*
 * Reads a trailer's TOML description into a TrailerDesign, then turns that design into meshes.
 * Loading converts distances behind the kingpin into negative z positions. Building passes one
 * Build through the chassis step and then through the body function that kBodies holds for the
 * design's body. Body functions may add to the chassis too, as AddShell does with its tail lenses,
 * so the three assemblies are emptied into the model only after both steps have run.
 */
#include "art/trailers/trailer_model.h"

#include "art/trailers/trailer_assembly.h"
#include "art/vehicles/wheels.h"
#include "engine/core/data.h"
#include "engine/engine.h"

namespace boleia {
namespace {

using namespace trailer;

struct BodyKind {
  std::string_view name;
  void (*build)(Build&);
};

// In the order of TrailerBody.
constexpr BodyKind kBodies[] = {
    {"box", AddBox},           {"reefer", AddReefer}, {"bulk", AddGrainSides},
    {"log", AddLogBunks},      {"tipper", AddTipper}, {"cattle", AddCattleCrate},
    {"cement", AddCementSilo}, {"fuel", AddFuelTank}, {"lowboy", AddLowboy},
    {"cane", AddCaneCage},     {"pipe", AddPipeBed},  {"coil", AddCoilBed}};

// The position of a name in kBodies becomes the enum value, so "log" at index 3 gives
// TrailerBody::Log. Changing the order of one list means changing the other.
TrailerBody ReadBody(const Data& name) {
  std::vector<std::string_view> names;
  for (const BodyKind& kind : kBodies) names.push_back(kind.name);
  return static_cast<TrailerBody>(name.IndexIn(names));
}

void ReadGear(const Data& file, VehicleDesign& gear) {
  gear.body = Bodywork::Platform;
  gear.steered = 0;
  gear.cab.width = kHalf * 2 - 0.04f;
  for (const Data& axle : file["axles"].Items()) gear.axles.push_back(-axle.Within(3.5f, 15));
  if (gear.axles.empty()) file["axles"].Fail("expected at least one axle");
  // The last axle listed is taken as the rearmost: if it lies at -10 and the overhang is 1.5, the
  // tail is at -11.5.
  gear.tail = gear.axles.back() - file["overhang"].Within(0.8f, 4);
  gear.colors = file.Get<std::vector<Color>>("colors");
  if (gear.colors.size() != 3) file["colors"].Fail("expected three colours");
  file.Read("frame", gear.frame);
  if (file.Has("wheelRadius")) gear.wheel.radius = file["wheelRadius"].Within(0.2f, 1);
  gear.wheel.hub = gear.frame;
  gear.make = "JATOBÁ";
  gear.plate = file.Get<std::string>("plate");
  file.Read("motto", gear.motto);
}

VehicleModel Finished(Assembly& a) {
  VehicleModel& model = a.model;
  model.paint = a.paint.DarkenBelow(1.1f, 2.2f, 0.85f).Take();
  model.trim = a.trim.DarkenBelow(0.1f, 1.1f, 0.7f).Take();
  model.chrome = a.chrome.Take();
  for (size_t i = 0; i < kLampCount; ++i) model.lamps[i].lenses = a.lenses[i].Take();
  // `model` is a reference, so without the move the meshes would be copied. The assembly is spent
  // afterwards.
  return std::move(model);
}

}  // namespace

TrailerDesign LoadTrailerDesign(const Engine& engine, const std::string& kind) {
  const Data file = engine.LoadData("trailers/" + kind + ".toml");
  TrailerDesign design;
  design.body = ReadBody(file["body"]);
  ReadGear(file, design.gear);
  design.top = file["height"].Within(2, 4.4f);
  design.owner = file.Get<std::string>("owner");
  file.Read("trade", design.trade);
  design.mass = file["mass"].Within(500, 100000);
  design.massHeight = file["massHeight"].Within(0.5f, 3);
  file.Read("follower", design.follower);
  constexpr float kRoomToSwing = 1.7f;
  // With a follower and the last axle at -10, the bodywork ends at -8.3 and leaves the frame
  // behind it bare.
  design.bodyTail = design.follower.empty() ? design.gear.tail : design.LastAxle() + kRoomToSwing;
  file.RejectUnread();
  return design;
}

TrailerModel BuildTrailerModel(const TrailerDesign& design) {
  Build b{design};
  trailer::AddChassis(b);
  kBodies[static_cast<size_t>(design.body)].build(b);
  TrailerModel model{Finished(b.chassis), Finished(b.body), Finished(b.load),
                     LandingLegs(design, true), LandingLegs(design, false)};
  model.chassis.bounds = {{-kHalf, 0, design.gear.tail}, {kHalf, design.top, kNose}};
  // The tractor's own shadow lies under the nose.
  model.chassis.shadow = ContactShadow({model.chassis.bounds.min, {kHalf, 0, -1}});
  return model;
}

}  // namespace boleia
