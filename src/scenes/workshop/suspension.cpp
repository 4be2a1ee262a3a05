// The suspension section. The wheels hang from mounts, and to push a mount down raises the body.
#include "art/workshop/accessories.h"
#include "engine/engine.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "scenes/workshop/pieces.h"
#include "vehicle/vehicle_controller.h"
#include "workshop/adjusters.h"
#include "workshop/bay.h"
#include "workshop/savers.h"

namespace boleia::workshop {
namespace {

constexpr float kSpringRange = 18;  // m

// What moves, and the wheels that move with it.
struct Mount {
  Object& object;
  std::vector<Ref<WheelCollider>> wheels;
};
// Without a spare axle the third mount still exists, but its list of wheels is empty, which is
// what AddSprings tests.
struct Mounts {
  Mount front, rear, spare;  // the last has the axle that can be lifted, if there is one
};

// The steps themselves have no limit.
class HeightStops : public Component {
 public:
  Ref<Object> mount;
  Ref<Button> lower, raise;
  // Lowest and highest height of the body, as x and y, measured as the mount's downward travel.
  Vec2 range{0};

  // Works from where the mount is now, so the buttons are right however it got there, by a click
  // or otherwise. The half step of slack keeps a rounding error from leaving a button live at its
  // limit: at range.x exactly, lower is off, and one whole step above it, lower is on.
  void OnFrame() override {
    const float height = -mount->LocalPosition().y;
    lower->interactable = height > range.x + SuspOficina::kStep / 2;
    raise->interactable = height < range.y - SuspOficina::kStep / 2;
  }
};

// Of two rear axles, the one that the truck can best drive without.
const Axle* SpareAxle(const std::vector<Axle>& axles) {
  // Needs at least two axles, or the index wraps round. On a two-axle truck the one before the
  // last steers, so there is no spare. With three axles, if only the middle one drives, the last
  // is spare; if the last drives, the middle one is. The pointer leads into the model's own list.
  const Axle &last = axles.back(), &before = axles[axles.size() - 2];
  return before.steered ? nullptr : last.driven ? &before : &last;
}

// Each mount sits inside an outer parent, Calco or Arqueado. The height buttons move the inner
// object and the lifts move the outer one, so the two adjustments add up and neither overwrites
// the other. The spare mount shares Arqueado with the rear, so the rear lift carries both.
Mounts HangWheels(const Vehicle& truck) {
  Object& front = truck.root->AddChild("Calco");
  Object& rear = truck.root->AddChild("Arqueado");
  Mounts mounts{{front.AddChild("TransformSuspFrente")},
                {rear.AddChild("TransformSuspTras")},
                {rear.AddChild("TransformSuspTras2")}};
  const Axle* spare = SpareAxle(truck.body.model->axles);
  for (const WheelClass& wheel : truck.controller->_wheels) {
    Object& hub = wheel.wheelCollider->object();
    // The wheels carry no axle number, so a wheel belongs to the spare axle if it lies within 0.1
    // m of it along the truck.
    const bool onSpare = spare && std::abs(hub.LocalPosition().z - spare->z) < 0.1f;
    // Steering is tested first: a wheel that turns goes to the front mount, whichever axle it is
    // on.
    Mount& mount = wheel.wheelTurn ? mounts.front : onSpare ? mounts.spare : mounts.rear;
    hub.SetParent(&mount.object, Object::Keep::Local);
    mount.wheels.push_back(wheel.wheelCollider);
  }
  return mounts;
}

void AddHeightRow(const Fitting& f, Object& rows, const std::string& name, const char* caption,
                  const std::vector<Object*>& mounts) {
  Object& row = AddFormRow(rows, name, caption);
  auto& stops = row.Add<HeightStops>();
  // One mount speaks for the row when the limits are checked, so the list must not be empty. The
  // buttons move every mount in it.
  stops.mount = mounts.front();
  stops.range = f.settings["suspension"].Get<Vec2>("height");
  stops.lower = AddIconButton(row, "Baixar" + name, "arrow-down", {});
  stops.raise = AddIconButton(row, "Erguer" + name, "arrow-up", {});
  for (Object* mount : mounts) {
    SuspOficina& steps = mount->Add<SuspOficina>();
    // The names cross over because SuspOficina steps the mount, and the body goes the opposite
    // way: to lower the truck, the mount is lifted.
    stops.lower->onClick.Add(Calls(steps, &SuspOficina::Erguer));
    stops.raise->onClick.Add(Calls(steps, &SuspOficina::Baixar));
  }
}

void AddHeights(const Fitting& f, const Page& page, const Mounts& mounts) {
  AddSubheading(page.rows, "Altura, que fica salva");
  AddHeightRow(f, page.rows, "Frente", "Dianteira", {&mounts.front.object});
  AddHeightRow(f, page.rows, "Tras", "Traseira", {&mounts.rear.object, &mounts.spare.object});
  auto& saver = f.oficina.object().Add<SuspensionSave>();
  saver.SalvarSuspensao = AddSaveButton(page, "SalvarSuspensao", "Altura salva");
  saver.TransformSuspFrente = mounts.front.object;
  saver.TransformSuspTras = mounts.rear.object;
  saver.TransformSuspTras2 = mounts.spare.object;
  // The keys begin with the vehicle's kind, so each kind keeps heights of its own. Renaming a key
  // loses the heights already saved under it.
  saver.posYKeyFrente = f.kind + "SuspFrente";
  saver.posYKeyTras = f.kind + "SuspTras";
  saver.posYKeyTras2 = f.kind + "SuspTras2";
}

// The sliders hold suspension travel. The setting gives multiples of the truck's starting travel:
// with 0.2 and a setting of 0.5 to 1.5, a slider runs from 0.1 to 0.3 and starts at 0.2.
void AddSprings(const Fitting& f, Object& rows, const Mounts& mounts) {
  Oficina& oficina = f.oficina;
  const float travel = f.truck.controller->_suspension.vehicleStartHeight;
  const Vec2 range = f.settings["suspension"].Get<Vec2>("travel") * travel;
  const auto add = [&](const char* name, const char* caption) {
    Slider& slider = AddSliderRow(rows, name, caption, range.x, range.y);
    slider.value = travel;
    return &slider;
  };
  oficina.EixoFrente = add("EixoFrente", "Mola dianteira");
  oficina.EixoTras = add("EixoTras", "Mola traseira");
  oficina.RodasFrente = mounts.front.wheels;
  oficina.RodasTras = mounts.rear.wheels;
  auto& link = oficina.object().Add<HeightSwitchLink>();
  link.truck = f.truck.controller;
  link.sliders = {oficina.EixoFrente, oficina.EixoTras};
  // Only a truck with wheels on the spare mount gets the third slider.
  if (mounts.spare.wheels.empty()) return;
  auto& spare = oficina.object().Add<SuspensionVehicle>();
  spare.wheelSuspension = mounts.spare.wheels;
  spare.suspensionValue = add("suspensionValue", "Eixo extra");
  // One way only: the rear slider drags the extra axle's along, but the extra axle can then be set
  // apart without moving the rear.
  oficina.EixoTras->onValueChanged.Add(
      [slider = spare.suspensionValue](float value) { slider->Set(value); });
}

// `height` is in the axle's radii.
Object& AddSpringPart(const Fitting& f, const char* name, MeshData (*make)(const Axle&),
                      const Axle& axle, float height) {
  // The mesh is made when the part is first shown, long after this returns, and the axle is held
  // by reference. Pass an axle that lives in the vehicle's model, not a local copy.
  Object& part = AddLazyMesh(*f.truck.body.root, name, [make, &axle] { return make(axle); },
                             MakeMaterial(), {0, axle.radius * height, axle.z});
  part.Require<Renderer>().SetDrawDistance(kSpringRange);
  // Within the chassis until it is stretched, and not worth drawing.
  part.SetActive(false);
  return part;
}

void FitLift(ChassisScaler& lift, const Fitting& f, Slider& slider, const Axle& axle,
             float metres) {
  lift.slider = slider;
  lift.ChassisAumenta = AddSpringPart(f, "Molas", accessory::CoilSprings, axle, 1.6f);
  // The stretch at the slider's far end. A lift of 0.3 m over a wheel of radius 0.5 m gives 1 +
  // 0.3 / 0.3, or twice the length.
  lift.Max2 = 1 + metres / (0.6f * axle.radius);
  slider.onValueChanged.Add(Calls(lift, &ChassisScaler::Mudar2));
  slider.onValueChanged.Add(Shows(*lift.ChassisAumenta));
}

void AddLifts(const Fitting& f, Object& rows, const Mounts& mounts, Object& apron) {
  const VehicleModel& model = *f.truck.body.model;
  auto& front = f.oficina.object().Add<EscalaChassis>();
  // The outer parent, so that the height set by the buttons on the inner mount is kept.
  front.ObjetoMover = mounts.front.object.Parent();
  // Negative, since pushing the mount down raises the body; FitLift below wants the plain distance
  // and gets it negated back.
  front.QuantidadeMoverY = -f.settings["suspension"]["frontLift"].Within(0, 0.5f);
  FitLift(front, f, AddSliderRow(rows, "EscalaChassis", "Calço na frente"), model.axles.front(),
          -front.QuantidadeMoverY);

  const Axle& axle = model.axles.back();
  const float metres = f.settings["suspension"]["rearLift"].Within(0, 0.5f);
  Slider& slider = AddSliderRow(rows, "Escala", "Arqueado");
  auto& rear = f.oficina.object().Add<Escala>();
  FitLift(rear, f, slider, axle, metres);
  rear.EixoMover = mounts.rear.object.Parent();
  rear.QuantidadeMoverEixo = -metres;
  rear.EixoAumenta = AddSpringPart(f, "Bolsas", accessory::AirBags, axle, 1.6f);
  // Copies what FitLift worked out, so FitLift has to come first.
  rear.MaxChassis = rear.Max2;
  rear.ObjAumenta = AddSpringPart(f, "Feixes", accessory::LeafSprings, axle, 1.5f);
  rear.MaxObj = 1.5f;
  rear.Lameiro = apron;
  // The flap stretches by the lift's share of the height of its top: 0.2 m under a top at 0.8 m
  // gives 1.25.
  rear.MaxLameiro = 1 + metres / accessory::ApronTop(model).y;
  slider.onValueChanged.Add(Calls(rear, &Escala::Mudar));
  for (const Ref<Object>& part : {rear.EixoAumenta, rear.ObjAumenta})
    slider.onValueChanged.Add(Shows(*part));
}

}  // namespace

// The wheels are hung first, because every later step works on the mounts. The mounts struct is
// local; the components keep references to its objects and copies of its wheel lists.
void FitSuspension(const Fitting& f, const Page& page, Object& apron) {
  const Mounts mounts = HangWheels(f.truck);
  // It is handed the Oficina itself, whose wheel lists are filled only later, in AddSprings.
  f.truck.body.shadow->Add<KeptOnTheGround>().wheelsOf = f.oficina;
  AddHeights(f, page, mounts);
  AddSubheading(page.rows, "Regulagem, para esta viagem");
  AddSprings(f, page.rows, mounts);
  AddLifts(f, page.rows, mounts, apron);
}

}  // namespace boleia::workshop
