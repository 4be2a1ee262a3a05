// The real vehicles on the proving ground, driven with the keys.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "map/map.h"
#include "play/player.h"
#include "scenes/proving_ground/layout.h"
#include "scenes/vehicles/fleet.h"
#include "scenes/vehicles/vehicle.h"
#include "support/allocations.h"
#include "vehicle/ai/follow_target.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

class Driving : public testing::Test {
 protected:
  // SwitchTo and the takeover test change `driven`, so the helpers reach the vehicle through here
  // and not through a reference kept from the start.
  ZorvVehicleController& Truck() { return *driven; }
  Vec3 Position() { return Truck().object().Position(); }
  float Tilt() { return Angle(Truck().object().Up(), kUp); }

  // Places the truck twice: the first time at rest, so that it can settle for 2 s with the driving
  // keys up, and then at the marker again with the wanted speed. Space is not among the keys
  // released.
  void Start(const std::string& marker, float kmh = 0) {
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) player.SetKey(key, false);
    player.Place(marker);
    player.Wait(2);
    player.Place(marker, kmh);
  }

  // Infinite if it takes more than `limit`.
  float SecondsHolding(Key key, const std::function<bool()>& done, float limit) {
    // Measured on the engine's clock. The key comes up even when the limit runs out, and the
    // infinity returned then fails whichever upper bound the caller checks.
    const double start = player.engine.time.now;
    player.SetKey(key, true);
    const bool inTime = player.WaitUntil(done, limit);
    player.SetKey(key, false);
    return inTime ? player.engine.time.now - start : kInfinity;
  }

  float SecondsTo(float kmh) {
    return SecondsHolding(
        Key::W, [&] { return Truck().KMh >= kmh; }, 60);
  }

  // Sideways and along the straight.
  Vec2 BrakeToAStop() {
    // Ends below 1 km/h rather than at zero, because S held any longer would put the truck into
    // reverse. Callers read y, the distance along the straight, as the braking distance.
    const Vec3 from = Position();
    SecondsHolding(
        Key::S, [&] { return Truck().KMh < 1; }, 20);
    return Flat(Position() - from);
  }

  // The condition stays false on purpose, so the turn lasts the full 8 s and the infinite result
  // is dropped. W goes on and off to hold the speed and may still be down on return; Start
  // releases it.
  float MostTiltAtFullLock(float kmh) {
    player.Place(Pose{{-60, 0, -20}}, kmh);
    float most = 0;
    SecondsHolding(
        Key::D,
        [&] {
          player.SetKey(Key::W, Truck().KMh < kmh);
          most = std::max(most, Tilt());
          return false;
        },
        8);
    return most;
  }

  // The truck may creep 2 cm in 10 s on its own. On pulling away, z is followed from frame to
  // frame, since a roll backwards of more than 0.3 m would not show in the final position.
  void ExpectToHoldAndClimb() {
    Start("Slope");
    player.Wait(2);
    const Vec3 parked = Position();
    player.Wait(10);
    EXPECT_LT(Distance(Position(), parked), 0.02f);
    float lowest = parked.z;
    const auto climbed = [&] {
      lowest = std::min(lowest, Position().z);
      return Truck().KMh > 20;
    };
    EXPECT_LT(SecondsHolding(Key::W, climbed, 30), 15);
    EXPECT_GT(Position().y, parked.y);
    EXPECT_GT(lowest, parked.z - 0.3f);
  }

  // In place of the one that is driven now.
  void SwitchTo(const std::string& kind) {
    // `old` is a reference to the vehicle that is destroyed below, so the scene controller is
    // fetched from it first and nothing may use it after Destroy.
    ZorvVehicleController& old = Truck();
    ZorvSceneController& scene = *old._sceneController;
    const Vehicle next = AddVehicle(player.engine.scene, kind, kind, {{30, 0, 30}});
    // This frame lets the new vehicle join the scene controller's list, from which the index is
    // then taken.
    player.Frame();
    old.ExitTheVehicle();
    old.object().Destroy();
    // The new vehicle is the last in the list. This holds whether the old one has left it yet or
    // not: if it leaves later, the index drops by one along with the entries behind it.
    scene.currentVehicle = scene.vehicles.size() - 1;
    driven = next.controller;
    driven->EnterInVehicle(true);
    driven->theEngineIsRunning = true;
    player.Frame();
  }

  Player player{"proving-ground"};
  Ref<ZorvVehicleController> driven = player.Vehicle();
};

TEST_F(Driving, GathersSpeedStopsAndClimbsAtAnyFrameRate) {
  std::vector<float> times;
  for (const float fps : {60, 30, 144}) {
    SCOPED_TRACE(fps);
    player.frameSeconds = 1 / fps;
    Start("Straight");
    const float lane = Position().x;
    times.push_back(SecondsTo(60));
    EXPECT_NEAR(times.back(), 14, 6);
    // The first round, at 60 frames a second, is the yardstick: the other two rates have to come
    // within 1 s of it.
    EXPECT_NEAR(times.back(), times.front(), 1);
    EXPECT_LT(BrakeToAStop().y, 36);
    EXPECT_NEAR(Position().x, lane, 0.3f);
    ExpectToHoldAndClimb();
    EXPECT_LT(MostTiltAtFullLock(50), 10);
  }
}

TEST_F(Driving, ShiftsAtTheTabledSpeedsUpToTopSpeedAndDownAgain) {
  // Gives the speed at which each automatic shift begins, one entry per shift, for as long as the
  // key is held.
  const auto shiftsHolding = [&](Key key, const std::function<bool()>& done) {
    std::vector<float> kmh;
    bool shifting = false;
    int gear = Truck().currentGear;
    const auto watch = [&] {
      // std::exchange hands back the gear of the previous frame while storing the present one, so
      // the test is true in the frame the gear changes. That ends the shift and arms the watch for
      // the next.
      if (std::exchange(gear, Truck().currentGear) != Truck().currentGear) {
        shifting = false;
      } else if (!shifting && Truck().changinGearsAuto) {
        const auto& torque = Truck()._vehicleTorque;
        // The changing flag alone does not count. The speed must also be past a limit of the
        // present gear, above its upshift or below its downshift speed.
        shifting = Truck().KMh > torque.UpShiftKmh(gear) || Truck().KMh < torque.DownShiftKmh(gear);
        if (shifting) kmh.push_back(Truck().KMh);
      }
      return done();
    };
    EXPECT_LT(SecondsHolding(key, watch, 80), 80);
    return kmh;
  };
  using testing::FloatNear;
  using testing::Pointwise;

  Start("Straight");
  // Six shifts, 14 km/h apart, lead from first to seventh. Seventh is entered at 96.25 and left at
  // 84, and the 12.25 km/h between them keeps the gearbox from hopping back and forth.
  EXPECT_THAT(shiftsHolding(Key::W, [&] { return Truck().KMh >= 110; }),
              Pointwise(FloatNear(0.5f), {26.25f, 40.25f, 54.25f, 68.25f, 82.25f, 96.25f}));
  player.HoldKey(Key::W, 4);
  EXPECT_NEAR(Truck().KMh, 110, 1);
  EXPECT_EQ(Truck().currentGear, 7);
  EXPECT_THAT(shiftsHolding(Key::S, [&] { return Truck().KMh < 5; }),
              Pointwise(FloatNear(1), {84.0f, 70.0f, 56.0f, 42.0f, 28.0f, 14.0f}));
}

TEST_F(Driving, DirtGripsLessThanAsphaltAndGrassLessStill) {
  float lastTime = 0, lastSkid = 0;
  for (const char* ground : {"Straight", "Dirt", "Grass"}) {
    SCOPED_TRACE(ground);
    Start(ground);
    const float time = SecondsTo(40);
    const Vec3 from = Position();
    SecondsHolding(
        Key::Space, [&] { return Truck().KMh < 1; }, 20);
    const float skid = Distance(from, Position());
    // The exchange returns the previous ground's figure and stores this one. Both start at 0, so
    // asphalt passes, then dirt has to beat asphalt and grass has to beat dirt.
    EXPECT_GT(time, std::exchange(lastTime, time) * 1.05f);
    EXPECT_GT(skid, std::exchange(lastSkid, skid) * 1.15f);
  }
}

TEST_F(Driving, ATapOfAKeyAtSpeedIsASmallCorrection) {
  Start("Straight", 80);
  player.SetKey(Key::W, true);
  player.HoldKey(Key::A, 0.1f);
  player.Wait(1.5f);
  // A left turn is negative yaw: the tap leaves the truck about 0.8 degrees to the left. The yaw
  // rate next to zero shows that it has stopped turning and does not swing back.
  EXPECT_NEAR(YawOf(Truck().object().Forward()), -0.8f, 0.5f);
  EXPECT_NEAR(Truck().zorv_Rigidbody->AngularVelocity().y, 0, 0.005f);
  EXPECT_NEAR(Truck().KMh, 82, 3);
}

// A third of a second on a key, as a new driver taps it to stay in lane.
TEST_F(Driving, LettingGoOfAKeyStraightensTheWheelsAtOnce) {
  constexpr float kKmh = 30;
  Start("Straight", kKmh);
  // Holds the speed by switching W from frame to frame, so that steering is the one thing that
  // differs between the phases.
  const auto cruise = [&](float seconds) {
    for (float gone = 0; gone < seconds; gone += player.frameSeconds) {
      player.SetKey(Key::W, Truck().KMh < kKmh);
      player.Frame();
    }
  };
  cruise(0.5f);
  const float before = YawOf(Truck().object().Forward());
  player.SetKey(Key::D, true);
  cruise(0.3f);
  player.SetKey(Key::D, false);
  cruise(0.15f);
  // Exactly zero 0.15 s after the release, not just small: the wheels must be straight and not
  // still drifting back.
  EXPECT_EQ(Truck().finalAngleDegress, 0);
  cruise(0.35f);
  EXPECT_LT(Truck().zorv_Rigidbody->AngularVelocity().y, 0.03f);
  cruise(2);
  EXPECT_NEAR(YawOf(Truck().object().Forward()) - before, 3.5f, 1.5f) << "a nudge";
}

// Like a person: looks well ahead, decides ten times a second, and acts a moment later.
TEST_F(Driving, ASlowHandOnTheKeysKeepsItInItsLane) {
  using proving_ground::CircuitPoint;
  constexpr float kKmh = 50, kLookAhead = 20;
  // It laps the same circuit and could get in the way.
  player.Find("Lapper").Destroy();
  player.Place(Pose{CircuitPoint(0), LookRotation(CircuitPoint(1) - CircuitPoint(0))}, kKmh);
  float along = 0, furthestOut = 0, decided = 0;
  // 630 decisions of 0.1 s make 63 s, or about 875 m at 50 km/h. `along` moves on while its point
  // lies behind the truck, so it ends up as the distance lapped.
  for (int i = 0; i < 630; ++i) {
    while (Dot(CircuitPoint(along) - Position(), Truck().object().Forward()) < 0) along += 0.1f;
    furthestOut = std::max(furthestOut, Distance(Flat(CircuitPoint(along)), Flat(Position())));
    const Vec3 aim = Truck().object().InverseTransformPoint(CircuitPoint(along + kLookAhead));
    const float turning = Degrees(Truck().zorv_Rigidbody->AngularVelocity().y);
    // The keys act on the error of the previous round, 0.1 s old. Half a second of the present
    // turning is taken off: a target 4 degrees to the right while turning right at 6 degrees a
    // second leaves 1 degree, inside the 1.5 that call for no key.
    const float error = std::exchange(decided, YawOf(aim) - 0.5f * turning);
    player.SetKey(Key::D, error > 1.5f);
    player.SetKey(Key::A, error < -1.5f);
    player.SetKey(Key::W, Truck().KMh < kKmh);
    player.Wait(0.1f);
  }
  EXPECT_GT(along, proving_ground::kCircuitLength);
  EXPECT_LT(furthestOut, 1.2f);
}

TEST_F(Driving, EachOfTheFleetStandsLevelStopsInTimeAndTakesAJunction) {
  for (const FleetVehicle& vehicle : LoadFleet(player.engine)) {
    SCOPED_TRACE(vehicle.kind);
    SwitchTo(vehicle.kind);
    Start("Straight");
    player.Wait(1);
    EXPECT_LT(Tilt(), 0.5f);
    EXPECT_NEAR(Position().y, 0, 0.06f);
    EXPECT_LT(SecondsTo(60), 20);
    EXPECT_LT(BrakeToAStop().y, 36);

    const Vec3 entry(-60, 0, -20);
    player.Place(Pose{entry}, 35);
    float mostTilt = 0;
    const auto turned = [&] {
      mostTilt = std::max(mostTilt, Tilt());
      // The truck enters facing +z, so its heading has a negative z once it has turned past 90
      // degrees. The gain in x by then is the room the turn takes.
      return Truck().object().Forward().z < 0;
    };
    EXPECT_LT(SecondsHolding(Key::D, turned, 10), 10);
    EXPECT_LT(mostTilt, 8);
    EXPECT_LT(Position().x - entry.x, 16);
  }
}

TEST_F(Driving, TheOtherKindsAreFitForTheRoad) {
  for (const char* kind : {"tractor", "bonneted", "hauler", "car"}) {
    SCOPED_TRACE(kind);
    SwitchTo(kind);
    Start("Straight");
    player.Wait(1);
    EXPECT_NEAR(Position().y, 0, 0.04f);
    EXPECT_LT(SecondsTo(60), 20);
    EXPECT_LT(BrakeToAStop().y, 36);
    ExpectToHoldAndClimb();
    EXPECT_LT(MostTiltAtFullLock(70), 12);
  }
}

TEST_F(Driving, AllocatesNothingInASteadyFrame) {
  Start("Straight", 56);
  player.SetKey(Key::W, true);
  player.Wait(8);
  // The first 8 s let buffers that grow on first use reach their size, so that the count covers
  // settled driving.
  const size_t before = AllocationCount();
  player.Wait(8);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

TEST_F(Driving, TheComputerLapsUntilThePlayerTakesOver) {
  auto& lapper = player.Get<ZorvVehicleController>("Lapper");
  float turned = 0, yaw = lapper.object().WorldEuler().y, offTrack = 0;
  const auto lappedTwice = [&] {
    const float before = std::exchange(yaw, lapper.object().WorldEuler().y);
    // Adds up the yaw frame by frame, which carries it past the wrap at 360 degrees. The lapper
    // turns left, so its yaw falls and the sign is flipped; 719 is two laps less one degree.
    turned -= DeltaAngle(before, yaw);
    offTrack =
        std::max(offTrack, proving_ground::DistanceToTracks(Flat(lapper.object().Position())));
    return turned > 719;
  };
  EXPECT_TRUE(player.WaitUntil(lappedTwice, 200));
  // It starts at 0 and can just grow, so this fails if the lapper was outside the tracks in a
  // single frame.
  EXPECT_LE(offTrack, 0);
  const Object& camera = player.Find("TracksideCamera/Head");
  EXPECT_GT(Dot(camera.Forward(), Normalized(lapper.object().Position() - camera.Position())),
            0.999f);
  lapper.AIHeadLights();
  EXPECT_TRUE(lapper.headlightsOn);

  player.Press(Key::T);
  player.Wait(1);
  // The player has left the truck and is set down at the lapper's door, so that the same key now
  // gets into that vehicle.
  lapper._sceneController->player->SetPosition(lapper.doorPosition[0]->Position());
  player.Press(Key::T);
  ASSERT_EQ(player.Vehicle(), &lapper);
  driven = lapper;
  player.Frame();
  // The same call with a person at the wheel has to leave the lights as they are.
  lapper.AIHeadLights();
  EXPECT_TRUE(lapper.headlightsOn);
  EXPECT_LT(BrakeToAStop().y, 15);
  player.Wait(2);
  EXPECT_LT(lapper.KMh, 0.5f);

  player.Press(Key::T);
  EXPECT_TRUE(player.WaitUntil([&] { return lapper.DrivenByAI() && lapper.KMh > 20; }, 20));
}

TEST_F(Driving, TheComputerStaysFiniteOnItsTargetAndHandsBackWithoutOne) {
  auto& lapper = player.Get<ZorvVehicleController>("Lapper");
  auto& driver = player.Get<ZorvAIFollowTargetExample>("Lapper");
  // A target in the vehicle itself is at distance zero, with no direction to steer in and nothing
  // to divide by. The inputs still have to be ordinary numbers.
  driver._target = lapper.object();
  player.Wait(1);
  EXPECT_TRUE(lapper.DrivenByAI());
  EXPECT_EQ(lapper.horizontalInput, 0);
  EXPECT_TRUE(std::isfinite(lapper.verticalInput));
  driver._target = nullptr;
  player.Wait(0.1f);
  EXPECT_FALSE(lapper.Driven());
}

}  // namespace
}  // namespace boleia

namespace boleia {
namespace {

// A new driver at 40 km/h lets the truck wander off the asphalt, and steers back.
class Verge : public testing::Test {
 protected:
  // The lane belongs to the map, so a Stretch is good for as long as the player's engine lives.
  struct Stretch {
    const Lane* lane = nullptr;
    float along = 0;
    float toEdge = 0;  // from the lane's middle to the asphalt's edge on its right
  };

  // Straight and level for 250 m, with no yard, town or other road beside it. The lane runs along
  // the road's course or against it, and so has one or the other side on its right.
  Stretch FindStretch(RoadKind kind, bool against) const {
    for (const Lane& lane : map.lanes.lanes) {
      if (lane.road < 0 || lane.junction >= 0 || lane.overtaking) continue;
      const Road& road = map.roads[lane.road];
      if (road.kind != kind) continue;
      for (float along = 60; along + 250 < lane.path.Length(); along += 20) {
        // Compares the lane's direction with that of the road's centre at the nearest point:
        // negative means that the lane runs against the road's course.
        const float way =
            Dot(lane.path.DirectionAt(along),
                road.centre.DirectionAt(road.centre.NearestTo(Flat(lane.path.At(along))).along));
        if ((way < 0) == against && Fits(lane, road, along)) {
          return {&lane, along, EdgeFrom(lane, road, along)};
        }
      }
    }
    ADD_FAILURE() << "no stretch";
    return {};
  }

  // A slow hand aims at a point 20 m ahead, so far to the right of the lane's middle.
  void Steer(const Stretch& at, float right, float seconds) {
    ZorvVehicleController& truck = *player.Vehicle();
    for (float gone = 0; gone < seconds; gone += 0.1f) {
      const float along = at.lane->path.NearestTo(Flat(truck.object().Position())).along;
      const Vec3 aim =
          truck.object().InverseTransformPoint(at.lane->path.PoseAt(along + 20, right).position);
      // The same hand as in the circuit test, but without the delay: it acts on what it sees now.
      const float error = YawOf(aim) - 0.5f * Degrees(truck.zorv_Rigidbody->AngularVelocity().y);
      player.SetKey(Key::D, error > 1.5f);
      player.SetKey(Key::A, error < -1.5f);
      player.SetKey(Key::W, truck.KMh < 40);
      player.Wait(0.1f);
      slowest = std::min(slowest, truck.KMh);
    }
  }

  float OffLane(const Stretch& at) const {
    return at.lane->path.NearestTo(Flat(player.Vehicle()->object().Position())).distance;
  }

  Player player{"drive-1"};
  const Map& map = player.engine.Shared<Map>();
  float slowest = kInfinity;

 private:
  float EdgeFrom(const Lane& lane, const Road& road, float along) const {
    const Course::Nearest centre = road.centre.NearestTo(Flat(lane.path.At(along)));
    // With a road 7 m wide and a lane 1.75 m from the centre, this gives 3.5 - 1.75 = 1.75 m to
    // the edge.
    return road.HalfWidthAt(centre.along) - centre.distance;
  }

  bool Fits(const Lane& lane, const Road& road, float along) const {
    const Vec3 from = lane.path.DirectionAt(along);
    // Looks every 10 m at a point 4 m beyond the asphalt. The lane may bend by no more than about
    // 5.7 degrees, the cosine of which is 0.995. The drive takes 14 s, about 156 m at 40 km/h, so
    // 250 m leaves room to spare.
    for (float ahead = 0; ahead <= 250; ahead += 10) {
      const Vec2 beside =
          Flat(lane.path.PoseAt(along + ahead, EdgeFrom(lane, road, along) + 4).position);
      const float drop = lane.path.At(along + ahead).y - map.Height(beside);
      if (Dot(lane.path.DirectionAt(along + ahead), from) < 0.995f || std::abs(drop) > 1 ||
          map.Clearance(beside) < 3.5f || map.CoverAt(beside) == Cover::Town) {
        return false;
      }
    }
    return true;
  }
};

// On either side, past the verge and over the grass, with no pole or tree in the way.
TEST_F(Verge, ATruckThatStraysOffTheRoadRunsClearOnTheGrassAndSteersBackOn) {
  for (const bool against : {false, true}) {
    SCOPED_TRACE(against);
    const Stretch at = FindStretch(RoadKind::Country, against);
    player.Place(at.lane->path.PoseAt(at.along), 40);
    // Reset after placing, or the slowest moment of the first side would count against the second.
    slowest = kInfinity;
    Steer(at, at.toEdge + 4, 6);
    EXPECT_GT(OffLane(at), at.toEdge + 3) << "its middle is 4 m off the asphalt";
    Steer(at, 0, 8);
    EXPECT_LT(OffLane(at), 0.8f) << "back in its lane";
    EXPECT_GT(slowest, 20) << "km/h: it hit nothing";
  }
}

// The rail that starts on the left of the road north from Cruzeiro, past its bend: its end turns
// away from the road and dips. A truck that comes to rest with its side against the tip, whether
// its colliders meet there or not, drives on or backs away.
TEST_F(Verge, ATruckAgainstTheTipOfARailDrivesOrBacksAwayFromIt) {
  const Vec2 tip{-126.6f, -183};
  const auto nearest = [&](const Road& road) { return road.centre.NearestTo(tip).distance; };
  // The road is looked up by its distance from the tip, which does not depend on its place in the
  // list.
  const Road& road = *std::ranges::min_element(map.roads, {}, nearest);
  const float tipAlong = road.centre.NearestTo(tip).along;
  const Pose inside = road.centre.PoseAt(tipAlong - 2, 6);
  const auto rail =
      player.engine.physics.Raycast(inside.position + kUp * 0.5f, inside.rotation * kRight, 4);
  // Without this, a rail that had moved would leave the truck on open ground and the test would
  // pass with nothing to get away from.
  ASSERT_TRUE(rail && rail->collider->object().name == "Barrier") << "the rail has moved";
  ZorvVehicleController& truck = *player.Vehicle();
  const auto moved = [&](Key key) {
    const Vec3 from = truck.object().Position();
    player.SetKey(key, true);
    player.Wait(4);
    player.SetKey(key, false);
    return Distance(Flat(truck.object().Position()), Flat(from));
  };
  for (const float back : {2.0f, 3.0f}) {
    for (const float out : {10.0f, 10.5f}) {
      for (const float kmh : {0.0f, 8.0f}) {
        SCOPED_TRACE(testing::Message()
                     << back << " m short of the tip, " << out << " m out, " << kmh << " km/h");
        player.Place(road.centre.PoseAt(tipAlong - back, out), kmh);
        player.Wait(1);
        // Taken in a statement of its own, so that the try forwards is over before the one
        // backwards begins. One of the two has to cover 3 m in its 4 s.
        const float ahead = moved(Key::W);
        player.Wait(1);
        EXPECT_GT(std::max(ahead, moved(Key::S)), 3) << "m, either way";
      }
    }
  }
}

// A cutting's bank on the Estrada da Balsa is too steep for a truck to climb: a driven wheel spins
// on it while the truck stands there or slides back down. Pulling back gives reverse all the same.
class Bank : public testing::Test {
 protected:
  Bank() {
    player.Tap("Lugares/Garagem");
    player.Wait(1);
  }

  // Leaves the road at `along` m, `slant` degrees to the left, with the throttle on below `kmh`,
  // until it has stood or slid back for half a second.
  void Climb(float along, float slant, float kmh) {
    // Starts 1.5 m to the left of the centre line. The negative angle about the up axis turns the
    // nose to the left.
    const Pose start = road.centre.PoseAt(along, -1.5f);
    player.Place({start.position, start.rotation * AngleAxis(-slant, kUp)});
    truck.theEngineIsRunning = true;
    float stuck = 0;
    for (float gone = 0; gone < 12 && stuck < 0.5f; gone += player.frameSeconds) {
      player.SetKey(Key::W, truck.KMh < kmh);
      player.Frame();
      // The first second is left out, as the truck starts from rest. After that a single frame of
      // moving forwards at 1 km/h or more sets the count back to zero.
      stuck = gone > 1 && (truck.KMh < 1 || Rolling() < -1) ? stuck + player.frameSeconds : 0;
    }
    player.SetKey(Key::W, false);
  }

  // Km/h along its heading.
  float Rolling() const {
    return Dot(truck.zorv_Rigidbody->Velocity(), truck.object().Forward()) * kKmhPerMps;
  }
  // The y of the heading is the sine of the climb, so 8 degrees is about 0.14.
  bool OnTheBank() const { return Degrees(std::asin(truck.object().Forward().y)) > 8; }
  // A wheel of 0.5 m radius turning 300 times a minute would roll at about 57 km/h, far beyond the
  // 4 or 6 at which the throttle is let go.
  bool AWheelSpins() {
    for (const WheelClass& wheel : truck._wheels) {
      if (wheel.wheelColliderRPM > 300) return true;
    }
    return false;
  }

  // The order of these members matters: the map comes from the player's engine, and the road is
  // picked from the map.
  Player player{"drive-1"};
  const Map& map = player.engine.Shared<Map>();
  const Road& road = *std::ranges::min_element(map.roads, {}, [](const Road& road) {
    return road.centre.NearestTo({114, -962}).distance;
  });
  ZorvVehicleController& truck = *player.Vehicle();
};

TEST_F(Bank, ATruckThatCannotClimbItReversesOffIt) {
  ASSERT_EQ(road.name, "Estrada da Balsa");
  int stuck = 0;
  for (const float along : {235, 245, 255}) {
    for (const float slant : {90, 75, 60}) {
      for (const float kmh : {4, 6}) {
        Climb(along, slant, kmh);
        // Not each of the 18 attempts ends on the bank with a wheel spinning. The others are
        // skipped, and the count at the end keeps the test from passing with too few left.
        if (!OnTheBank() || !AWheelSpins()) continue;
        SCOPED_TRACE(testing::Message() << along << " m along, " << slant << " degrees, " << kmh
                                        << " km/h: " << Rolling() << " km/h");
        ++stuck;
        player.SetKey(Key::S, true);
        const double from = player.engine.time.now;
        player.WaitUntil([&] { return truck.currentGear == ZorvVehicleController::kReverse; }, 3);
        // The wait allows 3 s, so that a slow change is reported with its time. A wheel may still
        // be spinning forwards when S goes down, and reverse must not wait for it.
        EXPECT_LT(player.engine.time.now - from, 0.4) << "s to reverse";
        player.SetKey(Key::S, false);
      }
    }
  }
  EXPECT_GE(stuck, 2) << "times a wheel spun on the bank";
}

}  // namespace
}  // namespace boleia
