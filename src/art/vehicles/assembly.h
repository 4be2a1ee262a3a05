// A vehicle model while it is being built, and the steps that build it.
#pragma once

#include "art/kit/mesh_builder.h"
#include "art/kit/stencil.h"
#include "art/vehicles/design.h"
#include "art/vehicles/vehicle_colors.h"
#include "art/vehicles/vehicle_model.h"

namespace boleia {

struct Assembly {
  const VehicleDesign& design;
  const Cab& cab = design.cab;
  VehicleModel model;
  MeshBuilder paint, trim, chrome, glass, interior;
  std::array<MeshBuilder, kLampCount> lenses;
  MeshData skin;  // the bodywork before anything was cut from it, to place things on

  Color ColorOf(Finish finish) const;
  // The mesh that holds a finish, ready to draw in it.
  MeshBuilder& In(Finish finish);
  // The same for a lamp's lenses.
  MeshBuilder& Lens(Lamp lamp);
  // Notes where a lamp shines from.
  void PlaceLamp(Lamp lamp, Vec3 position);
  // Words that are read from the direction of `facing`.
  void Write(std::string text, Vec3 centre, Vec3 facing, Vec2 room, Color color);
  // What mirror arms, handles and the like are made of.
  Finish Fittings() const { return cab.classic ? Finish::Chrome : Finish::Black; }
};

inline constexpr float kSides[] = {-1, 1};

// In the order that they run: each may use the mounts that those before it have set.
void AddAxles(Assembly& a);
void AddCab(Assembly& a);
void AddChassis(Assembly& a);
void AddLoadBed(Assembly& a);
void AddFaces(Assembly& a);
void AddRearEnd(Assembly& a);
void AddInterior(Assembly& a);
void AddDashboard(Assembly& a);
void AddDriver(Assembly& a);
void AddFittings(Assembly& a);

// Shared between steps.
void AddNumberPlate(Assembly& a, Vec3 centre, Vec3 facing);
// Cuts the arch of each axle that lies under the panels, and lines it.
void CutArches(Assembly& a, MeshData& panels);

}  // namespace boleia
