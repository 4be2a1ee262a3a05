/*
 * Makes the visible parts of a trailer as child objects that get their meshes when first shown.
 * Designs and models are cached by kind in the engine, so further trailers of a kind reuse them.
 * The root stands at the kingpin, and parts modelled from the ground up hang below it at
 * kToGround. AddTrailerLooks makes chassis, wheels, bodywork and legs; AddTrailerLamps then adds
 * the lit lamps, hidden until something switches them on.
 */
#include "scenes/trailers/looks.h"

#include <map>

#include "cab/blinkers.h"
#include "cab/semi_trailer.h"
#include "engine/engine.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/built_when_shown.h"
#include "scenes/vehicles/body.h"
#include "scenes/vehicles/wheel_looks.h"

namespace boleia {
namespace {

constexpr Color kRed = Color::Hex(0xFF2A18), kAmber = Color::Hex(0xFFA018),
                kCool = Color::Hex(0xD6E8FF);

// A std::map doesn't move its entries when others are added, so the references handed out from
// here stay good as more kinds are loaded.
struct TrailerCache {
  std::map<std::string, TrailerDesign> designs;
  std::map<std::string, TrailerModel> models;
};

const TrailerModel& ModelOf(Engine& engine, const std::string& kind) {
  auto& models = engine.Shared<TrailerCache>().models;
  // The check comes first because emplace's arguments are evaluated even when the key exists,
  // which would build the model again on each call.
  if (!models.contains(kind)) models.emplace(kind, BuildTrailerModel(DesignOf(engine, kind)));
  return models.at(kind);
}

void Show(Object& object, const MeshData& mesh, const Material& material = {}) {
  object.Add<MeshRenderer>(MakeMesh(mesh), MakeMaterial(material));
}

Object& AddPart(Object& parent, std::string name, Vec3 position, const std::string& kind,
                std::function<void(Object&, const TrailerModel&)> build) {
  Object& part = parent.AddChild(std::move(name), position);
  // Holds `kind` and `build` by value, as they are used long after the caller has returned. The
  // model is looked up only then, so a part that is never shown costs no mesh.
  part.Add<BuiltWhenShown>([kind, build = std::move(build)](Object& shown) {
    build(shown, ModelOf(shown.scene().engine(), kind));
  });
  return part;
}

void ShowChassis(Object& chassis, const TrailerModel& model) {
  AddPlainModel(chassis, model.chassis);
  // The lenses of every lamp group go into one mesh, drawn whether or not a lamp is lit.
  MeshData lenses;
  for (const LampGroup& group : model.chassis.lamps) lenses.Append(group.lenses, Mat4(1));
  Show(chassis, lenses);
}

void AddWheelMeshes(Object& root, const std::string& kind) {
  const VehicleDesign& gear = DesignOf(root.scene().engine(), kind).gear;
  Object& wheels = root.AddChild("Wheels", kToGround);
  for (float z : gear.axles) {
    for (const bool right : {false, true}) {
      // `Wheels` lies at ground level, so a hub one radius up rests the tyre on the ground.
      const Vec3 hub(TrailerDesign::kTrack * (right ? 0.5f : -0.5f), gear.wheel.radius, z);
      AddPart(wheels, "Wheel", hub, kind, [right](Object& wheel, const TrailerModel& model) {
        // Every wheel takes the look of the first axle; only the side differs.
        AddWheelMesh(wheel, model.chassis.axles.front(), right,
                     wheel.scene().engine().Shared<WheelLooks>().trailers);
      });
    }
  }
}

}  // namespace

const TrailerDesign& DesignOf(Engine& engine, const std::string& kind) {
  auto& designs = engine.Shared<TrailerCache>().designs;
  if (!designs.contains(kind)) designs.emplace(kind, LoadTrailerDesign(engine, kind));
  return designs.at(kind);
}

Object& AddBodywork(const Trailer& trailer, const std::string& kind) {
  Object& bodywork =
      AddPart(*trailer.root, "Bodywork", kToGround, kind,
              [](Object& part, const TrailerModel& model) { AddPlainModel(part, model.bodywork); });
  // Below the bodywork, so the load is hidden and shown along with it.
  AddPart(bodywork, "Load", {}, kind,
          [](Object& part, const TrailerModel& model) { AddPlainModel(part, model.load); });
  bodywork.SetActive(false);
  return bodywork;
}

Trailer AddTrailerLooks(Scene& scene, const std::string& kind, std::string name,
                        const Pose& ground) {
  // Undoes kToGround: the root goes up from the ground by the kingpin's height, in the frame of
  // `ground`.
  Trailer trailer{&scene.Add(std::move(name), ground * -kToGround, ground.rotation)};
  Object& root = *trailer.root;
  AddPart(root, "Chassis", kToGround, kind, ShowChassis);
  AddWheelMeshes(root, kind);
  trailer.bodywork = &AddBodywork(trailer, kind);
  // AddBodywork leaves its result hidden for use as an alternative, so the first one has to be
  // shown here.
  trailer.bodywork->SetActive(true);
  trailer.load = trailer.bodywork->Find("Load");
  trailer.legs = {
      {&AddPart(root, "PeBaixo", kToGround, kind,
                [](Object& legs, const TrailerModel& model) { Show(legs, model.legsDown); }),
       &AddPart(root, "PeAlto", kToGround, kind,
                [](Object& legs, const TrailerModel& model) { Show(legs, model.legsUp); })}};
  // Runs once both sets of legs are below the root, and starts the trailer with its legs down.
  RaiseLegs(root, false);
  return trailer;
}

void AddTrailerLamps(const Trailer& trailer, const std::string& kind, Object& towed) {
  // The builder copies the lamp, colour and halo size, since it runs when the lamp is first lit
  // and these arguments are gone by then.
  const auto lit = [&](std::string name, Lamp lamp, Color color, float halo) -> Object& {
    Object& part =
        AddPart(*trailer.root, std::move(name), kToGround, kind,
                [=](Object& lenses, const TrailerModel& model) {
                  const LampGroup& group = model.chassis.Lamps(lamp);
                  // The alpha scales the emission, so the tail lamps at 0.75 are dimmer than the
                  // brake lamps, which use the same lenses at full strength. The depth offset sets
                  // these apart from the chassis's own lenses, which lie in the same place.
                  Show(lenses, group.lenses, {.emission = color * color.a, .depthOffset = 1});
                  if (!group.positions.empty())
                    lenses.AddChild("Halo").Add<LampGlow>(color, halo, group.positions);
                });
    part.SetActive(false);
    return part;
  };
  auto& lamps = trailer.root->Add<TrailerLamps>();
  lamps.towed = towed;
  lamps.tail = lit("TrailerTail", Lamp::Tail, kRed.WithAlpha(0.75f), 1.4f);
  lamps.reverse = lit("TrailerReverse", Lamp::Reverse, kCool, 0.8f);
  auto& signals = trailer.root->Add<LuzesCarreta>();
  signals.LuzFreio = lit("TrailerBrake", Lamp::Tail, kRed, 2);
  signals.LuzPiscaEsq = lit("TrailerLeft", Lamp::LeftBlinker, kAmber, 1.4f);
  signals.LuzPiscaDir = lit("TrailerRight", Lamp::RightBlinker, kAmber, 1.4f);
  lamps.signals = signals;
  lamps.markers = lit("TrailerMarkers", Lamp::Extra, kAmber.WithAlpha(0.9f), 0.8f);
}

}  // namespace boleia
