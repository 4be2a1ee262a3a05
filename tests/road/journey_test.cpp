// The road's charges and crossings, played in the real world.
#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "map/map.h"
#include "play/player.h"
#include "road/ferry.h"
#include "road/railway.h"
#include "road/toll.h"
#include "scenes/trailers/trailers.h"
#include "scenes/vehicles/fleet.h"
#include "scenes/vehicles/vehicle.h"
#include "traffic/traffic_manager.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// A player in the drive scene of the fleet's vehicle of the given kind, taken through the Garagem
// button before the test begins. The kind has to be in the fleet, since the search result is used
// at once.
struct Journey : Player {
  explicit Journey(const std::string& kind = "rigid") {
    const auto& fleet = LoadFleet(engine);
    LoadScene("drive-" +
              std::to_string(std::ranges::find(fleet, kind, &FleetVehicle::kind)->number));
    Wait(0.1f);
    Tap("Garagem");
    Wait(3);
  }

  // The offset is in the named object's own frame, so {0, 0, -45} is 45 m behind it as it faces,
  // whichever way the road runs.
  Pose Near(const std::string& name, Vec3 offset) { return Find(name).WorldPose() * Pose{offset}; }
  Pose InLaneNear(const std::string& name, Vec3 offset) {
    const LaneGraph& lanes = engine.Shared<Map>().lanes;
    // Snaps to the nearest lane, which gives the truck the lane's position and heading.
    return lanes.PoseAt(lanes.Nearest(Near(name, offset)));
  }
  void DriveTo(const Pose& pose) {
    // Drive wants the name of an object, so a goal is put down at the pose. The frame number keeps
    // the names of goals from different frames apart.
    const std::string name = "Goal" + std::to_string(engine.time.frame);
    engine.scene.Add(name, pose.position, pose.rotation);
    Drive(name);
  }
  void StopTraffic() {
    auto& traffic = *engine.scene.Find<TrafficManager>();
    // Disabled before the clearing, so that the manager doesn't fill the roads again.
    traffic.SetEnabled(false);
    traffic.ClearArea({}, kInfinity);
  }
  Object& HitchTrailer() {
    Object& truck = Vehicle()->object();
    // The trailer is created at the truck's own pose and hangs on it only once the joint names the
    // truck's body. The second of waiting lets the two settle.
    const Trailer trailer = AddTrailer(engine.scene, "btrain", "TestTrailer", truck.WorldPose());
    trailer.joint->connectedBody = Vehicle()->zorv_Rigidbody;
    Wait(1);
    return *trailer.root;
  }
  float Cost(const std::function<void()>& of) {
    // Money spent comes out positive, and anything earned meanwhile would lower it.
    const float before = Money();
    of();
    return before - Money();
  }
};

TEST(Road, ATollChargesARigOnceAndFinesTheFreeLane) {
  Journey p("tractor");
  for (const std::string toll : {"Toll1", "Toll2", "Toll3", "Toll4"}) {
    SCOPED_TRACE(toll);
    // Hitched once and kept for Toll4 too, so the price has to stay 80 with a trailer that passes
    // the same gate.
    if (toll == "Toll3") p.HitchTrailer();
    const Object& arm = *p.Get<MepPedagioEntrada>(toll).scriptPedagio->objetoPraRotacionar;
    const float cost = p.Cost([&] {
      // Starts 45 m before the toll, drives up to it and waits for the arm to rise, then goes on
      // 110 m past it so that the whole rig is through before the arm is checked again.
      p.Place(p.Near(toll, {-2.5f, 0, -45}));
      p.Drive(toll);
      p.Wait(1);
      EXPECT_GT(Angle(arm.Up(), kUp), 80);
      p.DriveTo(p.Near(toll, {-3.5f, 0, 110}));
      p.Wait(2);
    });
    EXPECT_EQ(cost, 80);
    EXPECT_LT(Angle(arm.Up(), kUp), 2);
  }
  p.StopTraffic();
  // Passes through the free lane at 50 km/h. The traffic is gone by now, so nothing else gets in
  // the way.
  EXPECT_EQ(p.Cost([&] { p.Place(p.Near("TollFine1", {0, 0, -25}), 50), p.Wait(3); }), 200);
}

TEST(Road, CamerasFineOnlyAboveTheLimitAndShareTheCount) {
  Journey p;
  p.StopTraffic();
  const auto pass = [&](const char* camera, float kmh) {
    return p.Cost([&] { p.Place(camera, kmh), p.Wait(0.5f); });
  };
  // Limits differ between cameras: 85 passes the first freely, while 80 is fined at the third.
  EXPECT_EQ(pass("Radar1", 85), 0);
  EXPECT_EQ(pass("Radar2", 100), 2000);
  EXPECT_TRUE(p.Sees("MultaRadarTexto"));
  EXPECT_EQ(pass("Radar3", 80), 2000);
  EXPECT_EQ(pass("Radar4", 65), 0);
  // Two of the four passes were fined, and both went into one count.
  EXPECT_EQ(p.engine.prefs.GetInt("Multas"), 2);
}

TEST(Road, FuelCosts25ALitreStopsAtTheBrimAndIsKept) {
  Journey p;
  p.Place("Pump1");
  p.Wait(0.5f);
  // Leaves room in the tank, so that the first filling is not cut short by the brim.
  p.Vehicle()->currentFuelLiters = 10;
  const float cost = p.Cost([&] { p.Hold("Abastecer", 1), p.Wait(0.5f); });
  const float litres = p.Vehicle()->currentFuelLiters;
  EXPECT_NEAR(litres, 22, 0.5f);
  // Checks the price by the litres really taken, as these depend on how long the button was down:
  // about 12 litres cost about 300.
  EXPECT_NEAR(cost / (litres - 10), 25, 0.2f);

  // A copy of the name, as loading replaces the scene it comes from.
  const std::string scene = p.engine.scene.Name();
  p.LoadScene(scene);
  p.Wait(0.1f);
  EXPECT_NEAR(p.Vehicle()->currentFuelLiters, litres, 0.1f);
  p.Tap("Garagem");
  p.Place("Pump2");
  p.Wait(0.5f);
  p.Vehicle()->currentFuelLiters = p.Vehicle()->_fuel.capacityInLiters - 0.9f;
  // Two seconds would give far more than the 0.9 litres that fit. The charge is that of one whole
  // litre, 25.
  EXPECT_EQ(p.Cost([&] { p.Hold("Abastecer", 2); }), 25);
}

TEST(Road, ThePumpIsOffWhileTheDriverIsAtTheKiosk) {
  Journey p;
  p.Place("Pump1");
  p.Wait(1);
  p.Press(Key::T);
  Object& walker = *p.engine.scene.Find<ZorvSceneController>()->player;
  // Where the driver steps out beside the pump; the second round puts the walker back here.
  const Vec3 door = walker.Position();
  for (const bool atCounter : {true, false}) {
    walker.SetPosition(atCounter ? p.Find("Balcao").Position() + kUp * 0.3f : door);
    p.Wait(0.5f);
    EXPECT_EQ(p.Sees("AvisoBalcaoTexto"), atCounter);
    EXPECT_EQ(p.Sees("Abastecer"), !atCounter);
  }
}

TEST(Road, TheFerryCarriesARigBothWays) {
  Journey p("tractor");
  p.Place(p.Near("Balsa1", {}));
  const Object& trailer = p.HitchTrailer();
  for (const auto& [from, to] : {std::pair{"1", "2"}, std::pair{"2", "1"}}) {
    SCOPED_TRACE(from);
    const std::string dock = "Balsa", mark = "Ferry";
    p.Place(p.Near(dock + from, {}));
    p.Drive(mark + from);
    const Object& truck = p.Vehicle()->object();
    const Balsa& other = p.Get<Balsa>(dock + to);
    // The truck's place relative to the ferry's point at this dock. It must be the same at the
    // other dock to within 1 m, so the rig is neither turned round nor shifted on the way.
    const Vec3 aboard = truck.Position() - p.Get<Balsa>(dock + from).PosicaoRespawnBalsa;
    p.Tap("Atravessar");
    // Ends the test on failure, since driving off makes no sense before the ferry has arrived.
    ASSERT_TRUE(p.WaitUntil([&] { return other.BalsaAtiva->Active(); }, 30));
    EXPECT_LT(Distance(truck.Position() - other.PosicaoRespawnBalsa, aboard), 1);
    p.SetKey(Key::W, true);
    EXPECT_TRUE(
        p.WaitUntil([&] { return Distance(truck.Position(), other.object().Position()) < 4; }, 20));
    p.SetKey(Key::W, false);
    // The trailer must still be up on the deck or the ramp and close behind the truck, not dropped
    // or left behind.
    EXPECT_GT(trailer.Position().y, 1.6f);
    EXPECT_LT(Distance(trailer.Position(), truck.Position()), 5);
  }
}

TEST(Road, TheGarageGateSwingsOpenForTheTruckAndStaysOpen) {
  Journey p;
  const auto swung = [&] {
    std::vector<float> yaws;
    for (const Object* hinge : p.engine.scene.FindAllNamed("Dobradica"))
      yaws.push_back(std::round(std::abs(DeltaAngle(0, hinge->LocalEuler().y))));
    return yaws;
  };
  EXPECT_EQ(swung(), std::vector<float>(2, 0));
  p.Drive("PortariaGaragem");
  p.Wait(3);
  EXPECT_EQ(swung(), std::vector<float>(2, 90));
  p.Place("Pump1");
  p.Wait(1);
  EXPECT_EQ(swung(), std::vector<float>(2, 90));
}

TEST(Road, TheTrainClosesTheRoadAndStopsForATruckOnTheRails) {
  Journey p;
  // Looks among inactive objects too, so that the train is found even while it is switched off.
  const Train& train = *p.engine.scene.Find<Train>(Search::IncludeInactive);
  p.Place(p.InLaneNear("Crossing1", {0, 0, -150}));
  p.Wait(0.2f);
  EXPECT_TRUE(train.AtCrossing());
  EXPECT_TRUE(p.Sees("TextoCuidadoTexto"));
  // Compared at the very end, so it covers both the crossing and the wait on the rails.
  const float life = p.Vehicle()->vehicleLife;
  p.DriveTo(p.Near("Crossing1", {0, 0, 60}));
  EXPECT_FALSE(train.AtCrossing());
  EXPECT_TRUE(p.WaitUntil([&] { return !train.Running(); }, 40));

  p.Place("Pump1");
  p.Wait(0.2f);
  p.StopTraffic();
  p.Place(p.Near("Crossing1", {0, 0, 25}));
  // Long enough for a train that didn't stop to reach the truck and damage it.
  p.Wait(25);
  EXPECT_TRUE(train.AtCrossing());
  EXPECT_EQ(p.Vehicle()->vehicleLife, life);
}

TEST(Road, APassengerBoardsTheCoachOnlyWhileItStands) {
  Journey p("coach");
  p.StopTraffic();
  for (const char* stop : {"1", "2"}) {
    const Object& seated = p.Find(std::string("Sentado") + stop);
    EXPECT_FALSE(seated.Active());
    p.Place(std::string("BusStop") + stop);
    EXPECT_TRUE(p.WaitUntil([&] { return seated.Active(); }, 15)) << stop;
    p.Wait(1);
  }
  // 50 km/h is about 14 m a second, so within 3 seconds the coach is well past the stop without
  // having stood.
  p.Place(p.Near("BusStop3", {0, 0, -15}), 50);
  p.HoldKey(Key::W, 3);
  EXPECT_FALSE(p.Find("Sentado3").Active());
}

TEST(Road, HittingACarIsCountedAndTrafficCostsAParkedPlayerNothing) {
  Journey p;
  const float cost = p.Cost([&] {
    for (const char* beside : {"Toll1", "Radar1"}) {
      // Parked beside the road for a minute at each place, while traffic goes by.
      p.Place(p.Near(beside, {4, 0, -35}));
      p.Wait(60);
    }
  });
  EXPECT_EQ(cost, 0);
  EXPECT_EQ(p.engine.prefs.GetInt("Colisoes"), 0);

  // Backs into the first car that comes to wait behind.
  p.Place("Radar3");
  const Object& truck = p.Vehicle()->object();
  const Object* car = nullptr;
  for (int second = 0; second < 300 && !car; ++second) {
    p.Wait(1);
    for (const Object* other : p.engine.scene.FindAllWithTag(kTrafficTag)) {
      // In the truck's own frame: less than 1 m to either side and up to 18 m behind, so in its
      // lane and within reach.
      const Vec3 at = truck.InverseTransformPoint(other->Position());
      if (std::abs(at.x) < 1 && at.z < 0 && at.z > -18) car = other;
    }
  }
  ASSERT_TRUE(car);
  // Starts from where it stands, at 45 km/h backwards.
  p.Place(truck.WorldPose(), -45);
  EXPECT_TRUE(p.WaitUntil([&] { return p.engine.prefs.GetInt("Colisoes") > 0; }, 3));
  const float ground = truck.Position().y;
  // Neither vehicle may be thrown 3 m up by the crash, as bodies pushed into each other could be.
  EXPECT_FALSE(
      p.WaitUntil([&] { return std::max(car->Position().y, truck.Position().y) > ground + 3; }, 4));

  for (const char* button : {"Pause", "AbreAjustes", "AbaJogo", "DesativaTraffic"}) p.Tap(button);
  EXPECT_FALSE(car->Active());
  EXPECT_FALSE(p.engine.scene.Find<TrafficManager>()->Enabled());
  // The same button turns the traffic on again.
  p.Tap("DesativaTraffic");
  EXPECT_TRUE(p.engine.scene.Find<TrafficManager>()->Enabled());
}

}  // namespace
}  // namespace boleia
