/*
 * Builds the objects of a vehicle from the meshes of its VehicleModel. LoadVehicleModel builds a
 * model once for each name and keeps it in a cache shared through the engine. AddVehicleBody then
 * adds panels, lettering, lamps, cab and wheels, and collects pointers to them in a VehicleBody,
 * which also points at the cached model and so relies on the cache staying alive. AddPlainModel is
 * the shorter way, with outer surfaces and words but no cab, lamps or wheels.
 */
#include "scenes/vehicles/body.h"

#include <map>

#include "art/scenery/lettering.h"
#include "art/vehicles/design.h"
#include "art/vehicles/skinned_paint.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/vehicles/wheel_looks.h"

namespace boleia {
namespace {

constexpr float kCabDetailRange = 5;  // m: needles and arms are too small to see from further
// m: for lettering, mirrors, the driver and the larger cab parts. Panels, lamps and the interior
// have no limit.
constexpr float kDetailRange = 45;

const Material kMatt{};
const Material kGloss{.shader = Shader::Standard, .glossiness = 0.7f};
const Material kChrome{.shader = Shader::Standard, .metallic = 0.75f, .glossiness = 0.85f};
const Material kGlass{.shader = Shader::Glass, .glossiness = 0.9f};
const Material kLens{
    .shader = Shader::Standard, .emissionMask = EmissionMask::VertexColor, .glossiness = 0.8f};
const Material kShadow{.shader = Shader::UnlitTransparent, .depthOffset = 3, .order = -1};

// LoadVehicleModel gives out references to these models, and adding to a std::map leaves
// references to its other entries valid.
struct ModelCache {
  std::map<std::string, VehicleModel> models;
};

Object& Show(Object& object, const MeshData& mesh, const Material& material,
             float range = kInfinity) {
  object.Add<MeshRenderer>(MakeMesh(mesh), MakeMaterial(material)).SetDrawDistance(range);
  return object;
}

Object* AddPart(Object& parent, std::string name, const MeshData& mesh, const Material& material,
                float range = kInfinity) {
  return &Show(parent.AddChild(std::move(name)), mesh, material, range);
}

// The pivot holds the resting pose, and the mesh hangs below it with no pose of its own. The
// mesh's object is the one returned, so a needle or wiper is turned from zero about its pivot and
// the resting pose is not lost.
Object* AddMovingPart(Object& parent, const std::string& name, const MovingPart& part,
                      const Material& material, float range) {
  Object& pivot = parent.AddChild(name + "Pivot", part.pivot.position, part.pivot.rotation);
  return AddPart(pivot, name, part.mesh, material, range);
}

VehicleBody::Arm AddArm(Object& driver, const std::string& side, const DriverArm& arm) {
  // Shoulder, elbow and hand are points in the driver's space. Each segment starts at its joint
  // with its forward axis along the bone.
  const Pose upperPose{arm.shoulder, LookRotation(arm.elbow - arm.shoulder)};
  const Pose forePose{arm.elbow, LookRotation(arm.hand - arm.elbow)};
  Object* upper = AddPart(driver, side + "UpperArm", arm.upper, kMatt, kCabDetailRange * 2);
  Object* fore = AddPart(*upper, side + "Forearm", arm.fore, kMatt, kCabDetailRange * 2);
  upper->SetLocalPose(upperPose);
  // The forearm is a child of the upper arm, so its pose has to be made relative to that one; set
  // directly, forePose would apply the shoulder's place and turn a second time.
  fore->SetLocalPose(upperPose.Inverted() * forePose);
  // The forearm's forward axis points at the hand, so a hand 0.25 from the elbow lies at kForward
  // * 0.25, with no sideways part.
  return {upper, fore, &fore->AddChild(side + "Hand", kForward * Distance(arm.elbow, arm.hand))};
}

// Those on the sides give way to a skin.
void AddInscriptions(VehicleBody& body) {
  // Sorted by the way the words face: the x of their forward axis is near 1 or -1 on a side and
  // near 0 at the front or back. The limit of 0.7 lies close to the 0.707 of 45 degrees.
  std::vector<Inscription> sides, ends;
  for (const Inscription& words : body.model->inscriptions) {
    (std::abs((words.pose.rotation * kForward).x) > 0.7f ? sides : ends).push_back(words);
  }
  // Added even if `ends` is empty, as the signwriting becomes its child.
  body.lettering = AddLettering(*body.root, "Lettering", ends, kDetailRange);
  auto& skin = body.paint->Add<SkinnedPaint>(body.model->skinAspect);
  if (sides.empty()) return;
  skin.signwriting = AddLettering(*body.lettering, "Signwriting", sides, kDetailRange);
}

void AddPanels(VehicleBody& body) {
  const VehicleModel& model = *body.model;
  Object& root = *body.root;
  body.paint = AddPart(root, "Paint", model.paint, kGloss);
  body.trim = AddPart(root, "Trim", model.trim, kMatt);
  body.chrome = AddPart(root, "Chrome", model.chrome, kChrome);
  body.glass = AddPart(root, "Glass", model.glass, kGlass);
  body.shadow = AddPart(root, "Shadow", model.shadow, kShadow);
  // Comes after the paint, to which it adds the SkinnedPaint.
  AddInscriptions(body);
  // Name i goes with model.lamps[i], so the orders must agree. If kLampCount grows without a name
  // being added, the last entry is a null pointer, which cannot become a std::string.
  constexpr std::array<const char*, kLampCount> kLampNames{
      "HeadLamps", "TailLamps", "ReverseLamps", "LeftBlinkers", "RightBlinkers", "ExtraLamps"};
  for (size_t i = 0; i < kLampCount; ++i)
    body.lamps[i] = AddPart(root, kLampNames[i], model.lamps[i].lenses, kLens);
}

// The parent decides what is hidden together: the dashboard goes with the interior, and the head
// and arms go with the driver. Steering wheel, needles, wipers and mirrors hang from the root and
// stay when either of those is switched off.
void AddCab(VehicleBody& body) {
  const VehicleModel& model = *body.model;
  Object& root = *body.root;
  const Material needle{.shader = Shader::Unlit};
  body.interior = AddPart(root, "Interior", model.interior, kMatt);
  AddPart(*body.interior, "Dashboard", model.dashboard, kMatt, kDetailRange);
  body.steeringWheel =
      AddMovingPart(root, "SteeringWheel", model.steeringWheel, kMatt, kDetailRange);
  body.speedNeedle = AddMovingPart(root, "SpeedNeedle", model.speedNeedle, needle, kCabDetailRange);
  body.rpmNeedle = AddMovingPart(root, "RpmNeedle", model.rpmNeedle, needle, kCabDetailRange);
  body.fuelNeedle = AddMovingPart(root, "FuelNeedle", model.fuelNeedle, needle, kCabDetailRange);
  AddDialLettering(root, "DashboardLettering", model.dashboardInscriptions);
  // The wipers all bear the same name and are told apart by their place in body.wipers, which
  // follows the model's order.
  for (const MovingPart& wiper : model.wipers) {
    body.wipers.push_back(AddMovingPart(root, "Wiper", wiper, kMatt, kDetailRange));
  }
  body.driver = AddPart(root, "Driver", model.driver.body, kMatt, kDetailRange);
  body.driverHead = AddPart(*body.driver, "Head", model.driver.head, kMatt, kDetailRange);
  for (size_t i = 0; i < 2; ++i) {
    const std::string side = i == 0 ? "Left" : "Right";
    body.mirrors[i] = AddPart(root, side + "Mirror", model.mirrors[i].mesh, kChrome, kDetailRange);
    body.mirrors[i]->SetLocalPose(model.mirrors[i].pose);
    body.arms[i] = AddArm(*body.driver, side, model.driver.arms[i]);
  }
}

}  // namespace

// Writes all the inscriptions into one mesh, so they make a single object with a single range. An
// empty list still adds that object.
Object* AddLettering(Object& parent, std::string name, const std::vector<Inscription>& inscriptions,
                     float range) {
  auto& lettering = parent.scene().engine().Shared<Lettering>();
  MeshBuilder m;
  for (const Inscription& words : inscriptions) {
    // Needs a name although nothing reads it: it holds the pose until the end of this pass, so
    // that Write places the words there.
    const auto placed = m.At(words.pose);
    lettering.Write(m.Paint(words.color), words.text, {}, words.room);
  }
  return AddPart(parent, std::move(name), m.mesh, *lettering.Ink(), range);
}

Object* AddDialLettering(Object& parent, std::string name,
                         const std::vector<Inscription>& inscriptions) {
  Object* lettering = AddLettering(parent, std::move(name), inscriptions, kCabDetailRange);
  Material& digits = *lettering->Require<MeshRenderer>().material;
  digits.emission = kWhite * 0.55f;
  // The vertices carry the colour that AddLettering painted, so each inscription glows in its own
  // colour.
  digits.emissionMask = EmissionMask::VertexColor;
  return lettering;
}

// The model is built before emplace is entered, so a load that throws leaves no entry behind and
// the next call tries again. Later calls with the same name return the same object.
const VehicleModel& LoadVehicleModel(Engine& engine, const std::string& name) {
  auto& models = engine.Shared<ModelCache>().models;
  if (!models.contains(name))
    models.emplace(name, BuildVehicleModel(LoadVehicleDesign(engine, name)));
  return models.at(name);
}

void AddPlainModel(Object& parent, const VehicleModel& model) {
  const auto add = [&](const char* name, const MeshData& mesh, const Material& material) {
    // A part without triangles gets no object here, whereas AddVehicleBody adds one regardless and
    // keeps a pointer to it.
    if (!mesh.indices.empty()) AddPart(parent, name, mesh, material);
  };
  add("Panels", model.paint, kGloss);
  add("Fittings", model.trim, kMatt);
  add("Brightwork", model.chrome, kChrome);
  add("Shade", model.shadow, kShadow);
  // Words on the sides and at the ends go together, as there is no skin here for the sides to give
  // way to.
  if (!model.inscriptions.empty()) AddLettering(parent, "Words", model.inscriptions, kDetailRange);
}

VehicleBody AddVehicleBody(Object& vehicle, const std::string& modelName) {
  // Sets the model and the root, which AddPanels and AddCab both read before they fill in the
  // rest.
  VehicleBody body{&LoadVehicleModel(vehicle.scene().engine(), modelName),
                   &vehicle.AddChild("Body")};
  AddPanels(body);
  AddCab(body);
  const auto rubber = vehicle.scene().engine().Shared<WheelLooks>().MakeWheelMaterial();
  // Wheels hang from the vehicle and not from "Body", so moving the body alone leaves them in
  // place. They are stored axle by axle with the left one first, which makes wheels[3] the right
  // wheel of the second axle. A track of 2 and a radius of 0.5 put the hubs at x = -1 and x = 1,
  // at a height of 0.5.
  for (const Axle& axle : body.model->axles) {
    for (const bool right : {false, true}) {
      const Vec3 hub((right ? 0.5f : -0.5f) * axle.track, axle.radius, axle.z);
      body.wheels.push_back(&vehicle.AddChild(right ? "RightWheel" : "LeftWheel", hub));
      AddWheelMesh(*body.wheels.back(), axle, right, rubber);
    }
  }
  return body;
}

}  // namespace boleia
