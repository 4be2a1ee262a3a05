/*
 * Runs the steps that build a detailed vehicle and turns what they gather into a VehicleModel. The
 * steps share one Assembly: they draw into its builders by finish, and leave axles, mounts and
 * inscriptions in its model for later steps to read. At the end the builders are emptied into the
 * model's meshes, some of them welded so that triangles share vertices again.
 */
#include "art/vehicles/vehicle_model.h"

#include <cstring>
#include <map>

#include "art/vehicles/assembly.h"
#include "art/vehicles/wheels.h"

namespace boleia {
namespace {

constexpr float kDentableEdge = 0.8f;

// Cutting leaves every triangle with vertices of its own. They are exact copies, so the same
// bits are the same vertex.
MeshData Welded(const MeshData& mesh) {
  // Padding would hold stray bits, and equal vertices would then compare as different.
  static_assert(sizeof(Vertex) == 8 * sizeof(float) + sizeof(Rgba), "no padding to compare");
  // This order means nothing in space; the map only needs it to be consistent.
  const auto before = [](const Vertex& a, const Vertex& b) {
    return std::memcmp(&a, &b, sizeof a) < 0;  // NOLINT(bugprone-suspicious-memory-comparison)
  };
  std::map<Vertex, uint32_t, decltype(before)> known;
  MeshData welded;
  for (uint32_t index : mesh.indices) {
    // The size is read before the insertion, so a new vertex gets the next free index and a
    // repeated one keeps its first.
    const auto [entry, isNew] =
        known.try_emplace(mesh.vertices[index], static_cast<uint32_t>(known.size()));
    if (isNew) welded.vertices.push_back(entry->first);
    welded.indices.push_back(entry->second);
  }
  return welded;
}

// Each half takes the whole picture, running the way that it is read from that side.
void MapPaint(Assembly& a) {
  MeshData left = a.paint.Take();
  const Bounds body = left.ComputeBounds();
  const Vec3 size = body.Extent(), along = kForward / size.z, up = kUp / size.y;
  const MeshData right =
      Cut(left, Projection::Plan, Rectangle({0, body.min.z - 1}, Flat(body.max) + 1.0f));
  MeshBuilder m;
  m.Add(right).PlanarUv(body.min, along, up);
  const auto other = m.Here();
  // u runs from tail to nose on the right and from nose to tail here. On a body from z = -3 to 3,
  // the tail has u = 0 on the right and 1 on the left. `other` limits this mapping to the vertices
  // added since.
  m.Add(left).PlanarUv({0, body.min.y, body.max.z}, -along, up, other);
  // Edges may be 0.8 m long on bodies up to 7 m and 1.6 m on one of 14 m, which holds down the
  // triangles of long vehicles.
  m.Subdivide(kDentableEdge * std::max(1.0f, size.z / 7))
      .DarkenBelow(a.cab.sill, a.cab.sill + 0.6f, 0.78f);
  a.model.paint = Welded(m.mesh);
  a.model.skinAspect = size.z / size.y;
}

void AddColliders(Assembly& a) {
  const VehicleDesign& design = a.design;
  const Cab& cab = a.cab;
  VehicleModel& model = a.model;
  const float low = design.wheel.radius * 0.95f, half = cab.Half();
  model.colliders = {
      {{-half, low, cab.Back()}, {half, cab.roof, cab.front}},
      {{-half, low, cab.front - 0.3f}, {half, cab.belt - cab.bonnet.drop, model.mounts.bumper.z}}};
  // A third box, only where something reaches behind the cab. Its top is just under the frame's
  // for a tractor, 0.55 m above the cargo floor for other frames, and the belt otherwise.
  if (design.tail < cab.Back()) {
    const float top = design.body == Bodywork::FifthWheel ? design.FrameTop() - 0.1f
                      : design.HasFrame()                 ? model.mounts.cargo.min.y + 0.55f
                                                          : cab.belt;
    model.colliders.push_back({{-half, low, design.tail}, {half, top, cab.Back()}});
  }
  const Axle& rear = model.axles.back();
  // Rear wheels can stand out past the cab: a track of 2.0 and a width of 0.5 reach 1.25.
  const float widest = std::max(half, (rear.track + rear.width) / 2);
  model.bounds = {{-widest, 0, design.tail}, {widest, cab.roof, model.mounts.bumper.z}};
}

}  // namespace

Color LensColor(Lamp lamp) {
  if (lamp == Lamp::Head || lamp == Lamp::Reverse) return palette::kClearLens;
  return lamp == Lamp::Tail ? palette::kRedLens : palette::kAmberLens;
}

Color Assembly::ColorOf(Finish finish) const {
  // Indexed by Finish, so the two orders must match.
  const std::array colors{design.colors[0],      design.colors[1],    palette::kBlackPlastic,
                          palette::kGreyPlastic, palette::kAluminium, palette::kSignWhite,
                          palette::kChrome};
  return colors[static_cast<size_t>(finish)];
}

MeshBuilder& Assembly::In(Finish finish) {
  // Finishes up to Accent go to the mesh that a picture can cover, so they must come first in the
  // enum.
  return (finish <= Finish::Accent   ? paint
          : finish == Finish::Chrome ? chrome
                                     : trim)
      .Paint(ColorOf(finish));
}

MeshBuilder& Assembly::Lens(Lamp lamp) {
  return lenses[static_cast<size_t>(lamp)].Paint(LensColor(lamp));
}

void Assembly::PlaceLamp(Lamp lamp, Vec3 position) {
  model.lamps[static_cast<size_t>(lamp)].positions.push_back(position);
}

void Assembly::Write(std::string text, Vec3 centre, Vec3 facing, Vec2 room, Color color) {
  // Empty text leaves no inscription, so callers need not check for it.
  if (!text.empty())
    model.inscriptions.push_back({std::move(text), {centre, LookRotation(facing)}, room, color});
}

VehicleModel BuildVehicleModel(const VehicleDesign& design) {
  Assembly a{design};
  // The order matters: AddRearEnd reads the axles, AddColliders the axles and mounts, and MapPaint
  // empties the paint, so nothing may draw in it afterwards.
  for (auto step : {AddAxles, AddCab, AddChassis, AddLoadBed, AddFaces, AddRearEnd, AddInterior,
                    AddDashboard, AddDriver, AddFittings, AddColliders, MapPaint}) {
    step(a);
  }
  VehicleModel& model = a.model;
  model.trim = Welded(a.trim.DarkenBelow(0.1f, design.FrameTop(), 0.75f).mesh);
  model.chrome = a.chrome.Take();
  model.glass = a.glass.Take();
  model.interior = Welded(a.interior.mesh);
  model.dashboard = Welded(model.dashboard);
  model.shadow = ContactShadow(model.bounds);
  for (size_t i = 0; i < kLampCount; ++i) model.lamps[i].lenses = a.lenses[i].Take();
  // model is a reference, so without the move this would copy every mesh.
  return std::move(model);
}

}  // namespace boleia
