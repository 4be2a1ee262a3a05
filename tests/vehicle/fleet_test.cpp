// The shop's vehicles as models and figures; driving_test.cpp drives them.
#include "scenes/vehicles/fleet.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "art/vehicles/traffic_model.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "scenes/vehicles/vehicle.h"
#include "state/data_game.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// Forwards is +z and left is -x, and the axles are taken to run from front to back. Two positions
// a lamp are the least allowed.
void ExpectEveryLamp(const VehicleModel& model) {
  for (Lamp lamp : {Lamp::Head, Lamp::Tail, Lamp::Reverse, Lamp::LeftBlinker, Lamp::RightBlinker}) {
    EXPECT_FALSE(model.Lamps(lamp).lenses.Empty());
    EXPECT_GE(model.Lamps(lamp).positions.size(), 2u);
  }
  // The largest x of the lenses is below zero, so no part of them reaches the right side and
  // swapped blinkers fail.
  EXPECT_LT(model.Lamps(Lamp::LeftBlinker).lenses.ComputeBounds().max.x, 0);
  EXPECT_GT(model.Lamps(Lamp::Head).positions[0].z, model.axles.front().z);
  EXPECT_LT(model.Lamps(Lamp::Tail).positions[0].z, model.axles.back().z);
}

// A metre along is as much of the picture as a metre up, and it reads forwards from either side.
void ExpectAnUndistortedSkin(const VehicleModel& model) {
  const Bounds paint = model.paint.ComputeBounds();
  for (const Vertex& v : model.paint.vertices) {
    // The sign of x picks the side, so vertices on the centre line, which belong to neither, are
    // passed over.
    if (std::abs(v.position.x) < 0.01f) continue;
    // With paint from z = -4 to 4, a vertex at z = 3 is 7 along on the right side but 1 along on
    // the left.
    const float along = v.position.x > 0 ? v.position.z - paint.min.z : paint.max.z - v.position.z;
    // Both axes are scaled by the height of the paint: at a height of 2.5 and an aspect of 4, uv
    // (0.5, 1) is (5, 2.5) metres.
    const Vec2 metres = v.uv * Vec2(model.skinAspect, 1) * paint.Extent().y;
    ASSERT_LT(Distance(metres, Vec2(along, v.position.y - paint.min.y)), 0.01f);
  }
}

TEST(Fleet, EachModelHasWhatTheGameHangsOnIt) {
  Engine engine;
  ASSERT_EQ(std::ssize(LoadFleet(engine)), kVehicleCount);
  for (const FleetVehicle& vehicle : LoadFleet(engine)) {
    SCOPED_TRACE(vehicle.kind);
    const VehicleModel& model = LoadVehicleModel(engine, vehicle.kind);
    // A vehicle has either a fifth wheel or a cargo space; the two checks below refuse both
    // together and neither.
    const bool pullsTrailers =
        vehicle.board == FreightBoard::FretesCarreta || vehicle.board == FreightBoard::Backup;
    EXPECT_EQ(model.mounts.fifthWheel.has_value(), pullsTrailers);
    EXPECT_EQ(model.mounts.cargo.Empty(), pullsTrailers);
    EXPECT_TRUE(model.mounts.cab.Contains(model.mounts.eye));
    EXPECT_FALSE(model.windscreen.Empty());
    ExpectEveryLamp(model);
    ExpectAnUndistortedSkin(model);
  }
}

TEST(Fleet, TheDataSheetFollowsTheTuningThroughItsOverrides) {
  Engine engine;
  std::map<std::string, std::string> rows;
  for (const auto& [caption, value] : DataSheet(engine, {.kind = "flagship"}))
    rows[caption] = value;
  const ZorvVehicleController& driven = *AddVehicle(engine.scene, "flagship", "Truck").controller;
  EXPECT_EQ(rows["Tração"], "6x4");
  // The fixed ",0" suits a mass of whole tonnes: 9000 gives "9,0 t".
  EXPECT_EQ(rows["Peso"], fmt::format("{},0 t", driven._vehicleSettings.vehicleMass / 1000));
  EXPECT_EQ(rows["Marchas"], std::to_string(driven._vehicleTorque.numberOfGears));
}

TEST(Fleet, ASkinCoversTheLiveryOfOneVehicleUntilItIsRemoved) {
  Engine engine;
  const auto addPaint = [&] {
    return AddVehicleBody(engine.scene.Add("Truck"), "rigid").paint->Get<MeshRenderer>();
  };
  // The livery is held as vertex colours, so a body whose vertices are all white shows none of it.
  const auto coloured = [](const MeshRenderer* paint) {
    return std::ranges::count_if(paint->mesh()->data().vertices,
                                 [](const Vertex& v) { return v.color != Rgba(kWhite); });
  };
  MeshRenderer *skinned = addPaint(), *other = addPaint();
  skinned->material->texture = MakeTexture(Picture(2, 2));
  // The colours follow the texture only as the engine runs, so a run comes before each count.
  engine.Run(0.1f);
  EXPECT_EQ(coloured(skinned), 0);
  // The second body is of the same kind, so this fails if a skin whitens a mesh that both share.
  EXPECT_GT(coloured(other), 0);
  skinned->material->texture = nullptr;
  engine.Run(0.1f);
  EXPECT_EQ(coloured(skinned), coloured(other));
}

TEST(Fleet, TrafficModelsAreCheapAndHaveLamps) {
  Engine engine;
  for (const char* name : {"hatchback", "car", "pickup", "van", "coach", "courier", "bonneted"}) {
    SCOPED_TRACE(name);
    const TrafficModel model = BuildTrafficModel(LoadVehicleDesign(engine, name), kWhite);
    EXPECT_LT(model.body.TriangleCount(), 650u);
    for (Lamp lamp : {Lamp::Head, Lamp::Tail}) {
      ASSERT_EQ(model.Lamps(lamp).positions.size(), 2u);
      EXPECT_LT(model.Lamps(lamp).positions[0].x, -0.3f);
    }
  }
}

}  // namespace
}  // namespace boleia
