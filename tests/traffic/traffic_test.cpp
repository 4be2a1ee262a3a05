/*
 * Drives the game's traffic around a player's truck and checks that cars flow, wait, give way, get
 * hit and recover. The fixture starts the game, sets the truck down by a road or junction and
 * finds cars by what they are doing, through FindCar and AwaitCar. A Watch looks at the traffic as
 * time passes and keeps the first things a test asks about: faults, the longest stand and the
 * fewest cars. Positions are mostly compared in the space of a pose noted earlier, where z runs
 * ahead and x to the right.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "play/autopilot.h"
#include "traffic/traffic_stop.h"
#include "traffic/watch.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using traffic::Driver;

class Traffic : public testing::Test {
 protected:
  // Twenty frames a second keep the long waits affordable; tests that count frames rely on this
  // value.
  Traffic() { player.frameSeconds = 0.05f; }

  // The middle of the right-hand lane of the longest such road.
  Pose OnRoad(RoadKind kind) const {
    // Lanes that do not fit count as 0 long, so the longest fitting one wins. Those without a road
    // have a negative index, which must be ruled out before the road is looked up.
    const auto length = [&](const Lane& lane) {
      const bool fits = lane.road >= 0 && !lane.restricted && !lane.overtaking;
      return fits && map.roads[lane.road].kind == kind ? lane.path.Length() : 0;
    };
    const Course& path = std::ranges::max_element(map.lanes.lanes, {}, length)->path;
    return path.PoseAt(path.Length() / 2);
  }

  // Off the road, that far out of the junction nearest to a point and facing it.
  int ParkBesideJunction(Vec2 near, float out = 10) {
    const auto junction = std::ranges::min_element(
        map.junctions, {}, [&](const Junction& j) { return Distance(Flat(j.position), near); });
    const Junction::Arm& arm = junction->arms.front();
    // One unit beyond the edge of the road, so that the parked truck does not block the lane. The
    // index returned is the one that Watch::crossed goes by.
    const float aside = map.roads[arm.road].profile.HalfWidth() + 1;
    player.Place(Facing(arm.mouth + Raised(arm.outward * out + RightOf(arm.outward) * aside, 0),
                        -arm.outward));
    player.Wait(0.1f);
    return junction - map.junctions.begin();
  }

  // The pointer leads into the manager's own list, so it shows the car's state as it changes. Null
  // if no live car fits.
  const Driver* FindCar(const std::function<bool(const Driver&)>& wanted) const {
    const auto found = std::ranges::find_if(
        manager.Drivers(), [&](const Driver& driver) { return driver.Live() && wanted(driver); });
    return found == manager.Drivers().end() ? nullptr : &*found;
  }
  const Driver* AwaitCar(const std::function<bool(const Driver&)>& wanted, float seconds = 120) {
    // Runs frames until a car fits or the time is up. The search is then repeated, since the wait
    // does not say which car it was.
    player.WaitUntil([&] { return FindCar(wanted); }, seconds);
    return FindCar(wanted);
  }
  // Drivers and cars share their indices, and the index comes from the address. The driver must
  // therefore be a reference into Drivers(), not a copy.
  TrafficCar& CarOf(const Driver& driver) const {
    return *manager.cars[&driver - manager.Drivers().data()];
  }
  TrafficStop& AddStop(const Pose& pose) {
    return player.engine.scene.Add("Stop", pose.position, pose.rotation).Add<TrafficStop>();
  }
  struct Stopped {
    Pose line;
    TrafficStop& stop;
    const Driver* car;  // null if none came
  };
  // A stop on a country road with the truck off the road beside it, that far past the line, and
  // the first car to stand at it for that long.
  Stopped CarAtAStop(float past = 10, float seconds = 1) {
    // The truck stands 7 to the side of the line, near enough for traffic to be about but out of
    // its lane.
    const Pose line = OnRoad(RoadKind::Country);
    player.Place(line * Pose{{7, 0, past}});
    TrafficStop& stop = AddStop(line);
    const Driver* car = AwaitCar([&](const Driver& driver) { return driver.standing > seconds; });
    return {line, stop, car};
  }
  // A car that has stood at a stop on a country road, the stop lifted again.
  const Driver* CarThatStoodAtAStop() {
    const Stopped stopped = CarAtAStop();
    // No frame runs between this and the return, so the car is still standing when the caller gets
    // it.
    stopped.stop.SetEnabled(false);
    return stopped.car;
  }

  // The order matters: the members below are drawn from this player's engine as they are
  // initialised.
  Player player{"drive-1"};
  const Map& map = player.engine.Shared<Map>();
  TrafficManager& manager = *player.engine.scene.Find<TrafficManager>();
  Object& truck = player.Vehicle()->object();
};

// The point in the space of the pose.
Vec3 From(const Pose& pose, const Driver& driver) { return pose.Inverted() * driver.pose.position; }

TEST_F(Traffic, KeepsFlowingThroughBusyJunctionsWithNoCarInsideAnother) {
  const struct {
    const char* kind;
    Vec2 near;
    float minutes;
  } kJunctions[] = {{"highway crossroads, between the tolls", {-95, 60}, 30},
                    {"town crossroads", {1045, -470}, 5}};
  for (const auto& [kind, near, minutes] : kJunctions) {
    SCOPED_TRACE(kind);
    const int junction = ParkBesideJunction(near);
    Watch watch(player);
    // All but the last minute goes by first, 29 of 30 at the highway, so that a jam which builds
    // up slowly shows in the count of the final minute.
    watch.For(minutes * 60 - 60);
    const int before = watch.crossed[junction];
    watch.For(60);
    EXPECT_EQ(watch.fault, "");
    EXPECT_GE(watch.crossed[junction] - before, 5) << "in the last minute";
    EXPECT_LT(watch.longestStand, 60);
    EXPECT_GE(watch.fewest, 20);
  }
}

// At the junction of the first company's yard, where the truck comes out by a short driveway.
TEST_F(Traffic, LetsATruckOutOfAYardByTurnsButNotOneParkedBesideTheJunction) {
  const Site& site = map.FindSite("BrLogistica");
  // The driveway starts at the junction; the arm found next is the side on which it leaves.
  const int junction = map.roads[site.driveway].from;
  const Junction::Arm& driveway =
      *std::ranges::find(map.junctions[junction].arms, site.driveway, &Junction::Arm::road);
  const struct {
    const char* truck;
    bool letOut;
    float longestStand;  // s, within the two minutes before it is taken to have parked
  } kTrucks[] = {{"at the mouth of the driveway", true, 60}, {"on the verge", false, 45}};
  for (const auto& [truck, letOut, longestStand] : kTrucks) {
    SCOPED_TRACE(truck);
    // Fresh from the road, so that it has not stood anywhere yet.
    player.Place(OnRoad(RoadKind::Highway), 50);
    player.Wait(0.5f);
    if (letOut) {
      // In the driveway itself, 8 back from its mouth and facing the junction, as a truck about to
      // pull out would be.
      player.Place(Facing(driveway.mouth + Raised(driveway.outward * 8.0f, 0), -driveway.outward));
    } else {
      ParkBesideJunction(Flat(map.junctions[junction].position), 4);
    }
    Watch watch(player);
    bool wasLetOut = false;
    // Quarter seconds, 110 s in all, which ends before the two minutes are up.
    for (int i = 0; i < 4 * 110; ++i) {
      watch.For(0.25f);
      // Asked at every step, since a car may give way only for a moment.
      wasLetOut |= FindCar([](const Driver& driver) { return driver.lettingPlayerOut; }) != nullptr;
    }
    EXPECT_EQ(watch.fault, "");
    EXPECT_EQ(wasLetOut, letOut);
    EXPECT_LT(watch.longestStand, longestStand);
  }
}

TEST_F(Traffic, GetsPastAParkedPlayerWithoutTouchingOrAppearingInView) {
  for (const RoadKind kind : {RoadKind::Highway, RoadKind::Country}) {
    const Pose parked = OnRoad(kind);
    player.Place(parked);
    player.Wait(1);
    const Camera& camera = *player.engine.graphics.MainCamera();
    Watch watch(player);
    std::vector<Driver> before;
    int passed = 0;
    for (int i = 0; i < 4 * 150; ++i) {
      // A copy of every driver, to set beside the same index after the next quarter second.
      before.assign(manager.Drivers().begin(), manager.Drivers().end());
      watch.For(0.25f);
      for (size_t car = 0; car < before.size(); ++car) {
        const Driver &was = before[car], &now = manager.Drivers()[car];
        const Vec3 at = From(parked, now), pixel = camera.WorldToScreen(now.pose.position);
        if (was.Live() && now.Live()) {
          // Counts a car that was behind the parked truck and is now level or ahead, within 10 of
          // it. The distance keeps out cars that cross the same plane on some other road.
          passed += From(parked, was).z < 0 && at.z >= 0 && Length(at) < 10;
        } else if (was.Live() != now.Live()) {
          // A car that has just come or gone must not be in the picture: at a depth of 0 to 100
          // and within the 1280 pixels of its width.
          EXPECT_FALSE(pixel.z > 0 && pixel.z < 100 && pixel.x > 0 && pixel.x < 1280);
        }
      }
    }
    EXPECT_EQ(watch.fault, "");
    EXPECT_GE(passed, 3);
  }
}

TEST_F(Traffic, WaitsAtAStopLineWithItsBrakeLampsOnUntilItIsLifted) {
  const auto [line, stop, first] = CarAtAStop(20, 5);
  ASSERT_TRUE(first);
  // Half the length is added to get from the middle of the car to its front, which must stand 1 to
  // 4 short of the line.
  EXPECT_NEAR(From(line, *first).z + first->build.length / 2, -2.5f, 1.5f);
  EXPECT_TRUE(CarOf(*first).brakeLamps->Active());

  stop.SetEnabled(false);
  player.Wait(6);
  EXPECT_GT(From(line, *first).z, 0);
  EXPECT_FALSE(CarOf(*first).brakeLamps->Active());
}

TEST_F(Traffic, ACarThatIsHitIsPushedAlongTheGroundAndDrivesOnAfterATap) {
  for (const float kmh : {90.0f, 12.0f}) {
    SCOPED_TRACE(kmh);
    player.Place(OnRoad(RoadKind::Highway));
    player.Wait(0.1f);
    const Stopped stopped = CarAtAStop();
    const Driver* car = stopped.car;
    ASSERT_TRUE(car);
    const Pose stood = car->pose;
    // The truck starts 6 behind the car's rear and 0.4 off its centre line, already at speed, so
    // the blow is not quite square.
    player.Place(stood * Pose{{0.4f, 0, -car->build.length / 2 - 6}}, kmh);
    // A car that has been hit stops driving itself; this is how the test knows that the blow has
    // landed.
    ASSERT_TRUE(player.WaitUntil([&] { return !car->Driving(); }, 3));

    player.SetKey(Key::Space, true);
    float highest = 0;
    // Three seconds at 0.05 s a frame. Both the car and the truck are followed, as either could be
    // thrown upwards.
    for (int i = 0; i < 60; ++i) {
      player.Frame();
      for (const Vec3 at : {car->pose.position, truck.Position()}) {
        highest = std::max(highest, at.y - map.Height(Flat(at)));
      }
    }
    player.SetKey(Key::Space, false);
    EXPECT_LT(highest, 1.5f);
    // The push must grow with the square of the speed: more than 8.1 at 90 km/h, but only 0.144 at
    // 12.
    EXPECT_GT(From(stood, *car).z, kmh * kmh / 1000);

    stopped.stop.SetEnabled(false);
    // Only the tapped car has to recover.
    if (kmh > 20) continue;
    // Takes the truck 3 back from the car it ran into, so that the two no longer touch.
    player.Place(truck.WorldPose() * Pose{-kForward * 3.0f});
    EXPECT_TRUE(player.WaitUntil([&] { return car->Driving() && car->speed > 5; }, 15));
  }
}

// Knocked into the back of the truck, a car rests against it: it backs off and drives round.
TEST_F(Traffic, ACarLeftAgainstTheBackOfAStandingTruckBacksOffAndGoesRound) {
  const Driver* car = CarThatStoodAtAStop();
  ASSERT_TRUE(car);
  const Pose stood = car->pose;
  // Ahead of the car and facing the same way, with a negative speed: the truck rolls backwards
  // into the car's front.
  player.Place(stood * Pose{kForward * (car->build.length / 2 + 6)}, -8);
  ASSERT_TRUE(player.WaitUntil([&] { return !car->Driving(); }, 3));
  player.SetKey(Key::Space, true);
  player.Wait(3);
  const float against = From(stood, *car).z;
  // Backing off is measured from where the car came to rest, not from where it first stood.
  EXPECT_TRUE(player.WaitUntil([&] { return From(stood, *car).z < against - 3; }, 10));
  EXPECT_TRUE(player.WaitUntil([&] { return car->Driving() && car->speed > 3; }, 120));
  player.SetKey(Key::Space, false);
}

// Shoved back into the queue behind it by a reversing truck, a car left on the truck's tail backs
// off within seconds: the queue makes room for it.
TEST_F(Traffic, ACarShovedIntoTheQueueBehindItBacksOffWithinSeconds) {
  const Stopped stopped = CarAtAStop();
  const Driver* car = stopped.car;
  ASSERT_TRUE(car);
  // Another car that has stood for over a second in the same line, no more than 12 behind this
  // one.
  const auto queued = [&](const Driver& driver) {
    const Vec3 at = From(car->pose, driver);
    return &driver != car && driver.standing > 1 && at.z > -12 && std::abs(at.x) < 1;
  };
  ASSERT_TRUE(AwaitCar(queued, 60));
  // Lifted only once a queue has formed, or the cars would have driven on before the truck came.
  stopped.stop.SetEnabled(false);
  const Pose stood = car->pose;
  player.Place(stood * Pose{kForward * (car->build.length / 2 + 6)}, -8);
  ASSERT_TRUE(player.WaitUntil([&] { return !car->Driving(); }, 3));
  player.HoldKey(Key::S, 3);
  player.SetKey(Key::Space, true);
  // Waits until the car has come to rest, since movement from the shove itself could pass for
  // backing off.
  ASSERT_TRUE(player.WaitUntil([&] { return car->standing > 0.5f; }, 5));
  const float rested = From(stood, *car).z;
  EXPECT_TRUE(player.WaitUntil([&] { return From(stood, *car).z < rested - 3; }, 15));
  player.SetKey(Key::Space, false);
}

TEST_F(Traffic, BacksAwayFromATruckThatFacesIt) {
  const Driver* car = CarThatStoodAtAStop();
  ASSERT_TRUE(car);
  const Pose stood = car->pose;
  // Empties the road of the others, so that no car behind can hinder the retreat.
  for (const Driver& other : manager.Drivers()) {
    if (&other != car) manager.ClearArea(other.pose.position, 0);
  }
  player.Place(stood * Pose{kForward * (car->build.length / 2 + 6), AngleAxis(180, kUp)});
  player.Wait(4);
  // Still driving itself, so it moved back of its own accord and was not pushed.
  EXPECT_TRUE(car->Driving());
  EXPECT_LT(From(stood, *car).z, -3);
}

// Of a wheel in its car: degrees rolled forwards about the axle, and steered to the right.
Vec2 WheelTurn(const RollingWheels::Wheel& wheel) {
  const Quat turn = wheel.object->LocalRotation();
  // The roll is read from where the wheel's top has gone: a quarter turn forwards brings it from
  // straight up to straight ahead, which gives 90.
  const Vec3 top = turn * kUp, ahead = turn * kForward;
  return {Degrees(std::atan2(top.z, top.y)), YawOf(ahead)};
}

TEST_F(Traffic, RollsItsWheelsNearTheEyeAndSteersThemThroughTurns) {
  ParkBesideJunction({1045, -470});
  const Vec3 eye = player.engine.graphics.MainCamera()->object().Position();
  // Over 4 into a turn, so that the steering has had time to show, and moving forwards fast enough
  // to measure the roll of a single frame.
  const Driver* car = AwaitCar([&](const Driver& driver) {
    const traffic::Way& way = driver.WayAt(0);
    return driver.speed > 2 && !driver.reversing && way.InJunction() &&
           way.lane->turn != Turn::Straight && driver.along > 4 &&
           Distance(driver.pose.position, eye) < 30;
  });
  ASSERT_TRUE(car);
  const RollingWheels& wheels = CarOf(*car).wheels;
  ASSERT_TRUE(wheels.group->Active());
  // Near the eye the body has a mesh without wheels, as these are objects of their own; the whole
  // mesh would draw them twice.
  EXPECT_NE(wheels.body->mesh(), wheels.whole);
  const RollingWheels::Wheel &front = wheels.wheels.front(), &back = wheels.wheels.back();
  ASSERT_TRUE(front.steered && !back.steered);
  const float right = car->WayAt(0).lane->turn == Turn::Right ? 1 : -1;
  EXPECT_GT(WheelTurn(front).y * right, 5);
  EXPECT_EQ(WheelTurn(back).y, 0);

  const Vec3 from = car->pose.position;
  const float rolled = WheelTurn(back).x;
  player.Frame();
  // Distance over radius is the angle in radians. A wheel of radius 0.3 that covers 0.1 in a frame
  // turns by 19 degrees.
  const float expected = Degrees(Distance(car->pose.position, from) / wheels.radius);
  ASSERT_GT(expected, 10);
  // The angle wraps round, so going from 350 to 9 gives -341, which the remainder turns back into
  // 19.
  EXPECT_NEAR(std::remainder(WheelTurn(back).x - rolled, 360.0f), expected, expected * 0.1f);

  const Driver* far = FindCar([&](const Driver& driver) {
    return driver.Driving() && Distance(driver.pose.position, eye) > 60;
  });
  ASSERT_TRUE(far);
  EXPECT_FALSE(CarOf(*far).wheels.group->ActiveSelf());
  EXPECT_EQ(CarOf(*far).wheels.body->mesh(), CarOf(*far).wheels.whole);
}

TEST_F(Traffic, SharesTheRoadWithTheAutopilotThroughTownAndOverTheHighway) {
  // The autopilot gets finer steps than the other tests use. The watch looks every 15 frames,
  // which is still four times a second.
  player.frameSeconds = 1.0f / 60;
  player.Place("StartBomJesus");
  Watch watch(player);
  Autopilot autopilot(player, player.Find("SiteRapidex"));
  while (autopilot.Step()) {
    player.Frame();
    if (player.engine.time.frame % 15 == 0) watch.Look();
  }
  EXPECT_EQ(watch.fault, "");
  EXPECT_LT(autopilot.Result().seconds, 300);
}

TEST_F(Traffic, IsNeverInsideATruckThatIsPutDown) {
  player.Place(OnRoad(RoadKind::Highway));
  player.Wait(1);
  // From afar, and from so near that the traffic stays as it is.
  for (const Span distance : {Span{100, 500}, Span{10, 25}, Span{10, 25}}) {
    const Driver* car = AwaitCar([&](const Driver& driver) {
      return distance.Contains(Distance(driver.pose.position, truck.Position()));
    });
    ASSERT_TRUE(car);
    const Pose pose = car->pose;
    // Exactly where a live car is, so that one has to make way before the watch first looks.
    player.Place(pose);
    Watch watch(player);
    watch.For(5);
    EXPECT_EQ(watch.fault, "");
    // The truck must be left where it was put, not be thrown aside by an overlap.
    EXPECT_LT(Distance(truck.Position(), pose.position), 1);
    EXPECT_GE(watch.fewest, 15);
  }
}

TEST_F(Traffic, CanBeClearedAndSwitchedOffAndOn) {
  ParkBesideJunction({1045, -470});
  const auto near = [&](const Driver& d) {
    return Distance(d.pose.position, truck.Position()) < 150;
  };
  ASSERT_TRUE(FindCar(near));
  manager.ClearArea(truck.Position(), 150);
  EXPECT_FALSE(FindCar(near));
  // Clearing one area leaves the traffic elsewhere alone.
  EXPECT_GT(manager.LiveCars(), 0);

  manager.SetEnabled(false);
  player.Wait(120);
  // Switching off must remove the cars from the scene, not just stop them.
  EXPECT_FALSE(player.engine.scene.FindWithTag(kTrafficTag));
  manager.SetEnabled(true);
  player.Wait(10);
  EXPECT_GE(manager.LiveCars(), 25);
}

TEST(TrafficSeed, DecidesWhereEveryCarGoes) {
  // Each call plays a fresh game for 40 s and notes the x of every driver, live or not, so both
  // lists keep the manager's order.
  const auto places = [](uint64_t seed) {
    Player player("drive-1", {.seed = seed});
    player.Wait(40);
    std::vector<float> all;
    for (const Driver& driver : player.engine.scene.Find<TrafficManager>()->Drivers()) {
      all.push_back(driver.pose.position.x);
    }
    return all;
  };
  const std::vector<float> first = places(7);
  // Compared without tolerance: the same seed must repeat the run to the last bit.
  EXPECT_EQ(places(7), first);
  EXPECT_NE(places(8), first);
}

}  // namespace
}  // namespace boleia
