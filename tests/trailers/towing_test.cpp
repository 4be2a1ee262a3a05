/*
 * Drives a tractor with trailers of many kinds on the proving ground and checks how the pair
 * moves, couples and signals. The fixture switches to the tractor, Hitch builds a trailer already
 * coupled to it, and Stretch and Fold measure how well the two hold together. Other tests back up
 * to the trailer that stands in the scene and use the keys and buttons instead. Many steps are
 * timed, since the physics needs time to settle before a reading means anything.
 */
#include <gtest/gtest.h>

#include "cab/hitch.h"
#include "engine/core/data.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "play/player.h"
#include "scenes/proving_ground/layout.h"
#include "scenes/trailers/trailers.h"
#include "scenes/vehicles/vehicle.h"
#include "support/test_log.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/controls/vehicle_switcher.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

const Pose kStraight{{0, 0, 100}};

struct Towing : testing::Test {
  Towing() {
    player.Wait(0.5f);
    // One step must land on the tractor: Hitch pairs the tractor object with whichever vehicle the
    // player has at the time.
    player.engine.scene.Find<UI_ChangeVehiclesDrelm>()->NextVehicle();
    player.Wait(3);
  }

  // Adds a new trailer behind the tractor where it now stands, so place the tractor first. The
  // trailer is switched on after a frame has run.
  Object& Hitch(const std::string& kind) {
    const Vehicle vehicle{
        &tractor, player.Vehicle(), {&LoadVehicleModel(player.engine, "tractor")}};
    Object& trailer = *AddHitchedTrailer(vehicle, kind, kind).root;
    player.Frame();
    trailer.SetActive(true);
    return trailer;
  }
  // Gap between the trailer's origin and the tractor's coupling point; it stays near zero while
  // the joint holds.
  float Stretch(const Object& trailer) const {
    return Distance(trailer.Position(), tractor.Find("Pos_Articulado")->Position());
  }
  // Angle between the two headings in degrees, without a side: 0 is straight and 90 is square
  // across.
  float Fold(const Object& trailer) const { return Angle(trailer.Forward(), tractor.Forward()); }

  Player player{"proving-ground"};
  Object& tractor = player.Find("Tractor");
};

TEST_F(Towing, EveryKindStandsStillAndRunsStraightAfterASwerve) {
  for (const char* kind : {"box", "reefer", "produce", "bulk", "log", "tipper", "cattle", "cement",
                           "fuel", "lowboy", "cane", "pipe", "coil", "btrain"}) {
    SCOPED_TRACE(kind);
    player.Place(kStraight);
    Object& trailer = Hitch(kind);
    // The first 4 s let the suspension and joint settle; the next 5 s may shift the trailer by
    // less than 0.002.
    player.Wait(4);
    const Vec3 rest = trailer.Position();
    player.Wait(5);
    EXPECT_LT(Distance(trailer.Position(), rest), 0.002f);
    EXPECT_LT(Fold(trailer), 1.5f);

    player.Place(kStraight, 90);
    player.SetKey(Key::W, true);
    player.Wait(0.5f);
    // A quick steer one way and back sets the trailer swinging, and 2.5 s later its yaw must have
    // died out.
    player.HoldKey(Key::A, 0.3f);
    player.HoldKey(Key::D, 0.3f);
    player.Wait(2.5f);
    EXPECT_LT(std::abs(trailer.Require<RigidBody>().AngularVelocity().y), 0.01f);
    player.SetKey(Key::W, false);
    player.HoldKey(Key::S, 3);
    EXPECT_LT(Fold(trailer), 3);
    EXPECT_LT(Stretch(trailer), 0.02f);
    // The next kind is hitched to the same tractor, so this trailer has to be out of the way
    // first.
    trailer.SetActive(false);
  }
}

TEST_F(Towing, TracksInsideABendJackKnifesAndIsStraightenedByATeleport) {
  player.Place(Pose{{10, 0, 20}});
  Object& trailer = Hitch("box");
  player.SetKey(Key::D, true);
  player.HoldKey(Key::W, 3);
  // A world point, fixed where the trailer's wheels are now. A second later, seen from the
  // tractor, it must lie more than 1 to the side of the turn.
  const Vec3 bogie = trailer.TransformPoint({0, 0, -7.45f});
  player.Wait(1);
  EXPECT_GT(tractor.InverseTransformPoint(bogie).x, 1);

  player.Place(Pose{{10, 0, 40}});
  // D is still held from the bend above, so reversing folds the rig; it must do so without tipping
  // over.
  player.HoldKey(Key::S, 8);
  EXPECT_GT(Fold(trailer), 70);
  EXPECT_LT(Angle(trailer.Up(), kUp), 10);

  player.SetKey(Key::D, false);
  // Moves the tractor alone. The trailer has to follow within 0.1 s and end up straight behind it.
  tractor.SetPose({{0, 0, 300}, Euler(0, 180, 0)});
  player.Wait(0.1f);
  EXPECT_LT(Fold(trailer), 3);
  EXPECT_LT(Stretch(trailer), 0.02f);
}

TEST_F(Towing, TheHeaviestLoadIsSlowButPullsAwayOnTheRamp) {
  ZorvVehicleController& truck = *player.Vehicle();
  const auto secondsTo60 = [&] {
    player.Place(kStraight);
    const double start = player.engine.time.now;
    player.SetKey(Key::W, true);
    // Speed left from an earlier run could meet the condition at once, so the first second doesn't
    // count. After 40 s the check fails, but the time is still returned.
    EXPECT_TRUE(
        player.WaitUntil([&] { return truck.KMh > 60 && player.engine.time.now > start + 1; }, 40));
    player.SetKey(Key::W, false);
    return player.engine.time.now - start;
  };
  // Must be measured first, since the factors below change the truck in place and are not undone
  // in this test.
  const double bare = secondsTo60();
  const Data loaded = player.engine.LoadData("trailer_freight.toml")["loaded"];
  truck.zorv_Rigidbody->mass *= loaded.Get<float>("MassVeh");
  truck._vehicleSettings.vehicleMass *= loaded.Get<float>("MassZorv");
  truck._vehicleTorque.engineTorque *= loaded.Get<float>("EngineVeh");
  truck._vehicleTorque.speedEngineTorque *= loaded.Get<float>("SpeedEngVeh");
  Hitch("coil");
  const double heavy = secondsTo60();
  // A bare run of 10 s, for example, calls for more than 14 s with the load.
  EXPECT_GT(heavy, bare * 1.4);

  using namespace proving_ground;
  player.Place(Pose{{kRamp.MiddleX(), RampHeight(130), 130}});
  player.Wait(2);
  // The height of the forward vector is the sine of the pitch, so 0.09 is a slope of about 5
  // degrees. On flatter ground the pull below would prove nothing.
  ASSERT_GT(tractor.Forward().y, 0.09f);
  player.HoldKey(Key::W, 10);
  EXPECT_GT(truck.KMh, 12);
}

TEST_F(Towing, HoldingTForASecondHitchesAndZDrops) {
  const auto& hitch = tractor.Require<NewBehaviourScript>();
  const Object& trailer = player.Find("Carreta");
  const auto hitched = [&] { return player.Vehicle()->cameras.trailer == &trailer; };
  player.Press(Key::Z);
  player.SetKey(Key::S, true);
  ASSERT_TRUE(player.WaitUntil([&] { return hitch.PodeEngatar; }, 10));
  player.SetKey(Key::S, false);
  player.Wait(2);
  for (int round = 0; round < 2; ++round) {
    // Neither hold lasts a second, but together they make 1.1 s: the first must leave the trailer
    // free and the second must hitch it. The second round shows that the count starts again after
    // a drop.
    player.HoldKey(Key::T, 0.6f);
    player.Wait(0.5f);
    EXPECT_FALSE(hitched());
    player.HoldKey(Key::T, 0.5f);
    ASSERT_TRUE(hitched());
    EXPECT_TRUE(hitch.PeAlto->Active() && !hitch.PeBaixo->Active());
    player.Wait(2);
    // Dropped after the first round only, so the drive below starts with the trailer on.
    if (round == 0) player.Press(Key::Z);
  }
  player.HoldKey(Key::W, 6);
  EXPECT_GT(player.Vehicle()->KMh, 20);
  EXPECT_LT(Stretch(trailer), 0.5f);
  player.Press(Key::Z);
  EXPECT_TRUE(hitch.PeBaixo->Active() && !tractor.Get<ConfigurableJoint>());
}

TEST_F(Towing, TheLegsCanBeRaisedBeforeTheHitch) {
  auto& hitch = tractor.Require<NewBehaviourScript>();
  // Out of reach of the trailer, the call must not create a joint.
  hitch.Acoplar();
  EXPECT_FALSE(tractor.Get<ConfigurableJoint>());
  player.SetKey(Key::S, true);
  ASSERT_TRUE(player.WaitUntil([&] { return hitch.PodeEngatar; }, 10));
  player.SetKey(Key::S, false);
  player.Wait(2);
  player.Tap("Acoplar");
  EXPECT_TRUE(hitch.PeAlto->Active() && !hitch.PeBaixo->Active());
  // Raising the legs adds the joint with no body on it yet; Require would fail if there were no
  // joint at all.
  EXPECT_FALSE(tractor.Require<ConfigurableJoint>().connectedBody);
  player.HoldKey(Key::T, 1.2f);
  player.HoldKey(Key::W, 6);
  EXPECT_GT(player.Vehicle()->KMh, 20);
  EXPECT_LT(Stretch(*hitch.Carreta), 0.5f);
}

TEST_F(Towing, ALoadSlowsTheBallastedRigUntilItIsEmptied) {
  EXPECT_FALSE(player.Sees("PesoCaminhao"));
  // Three steps on from the tractor comes the vehicle with the ballast buttons, which the tractor
  // doesn't show.
  for (int i = 0; i < 3; ++i) player.engine.scene.Find<UI_ChangeVehiclesDrelm>()->NextVehicle();
  player.Wait(1);
  // Starts both runs from the same place and checks the mass before driving, so a button that did
  // nothing can't pass as a difference in speed.
  const auto kmhAfter = [&](const char* button, int vehicleMass) {
    player.Place(kStraight);
    player.Tap(button);
    EXPECT_EQ(player.Vehicle()->_vehicleSettings.vehicleMass, vehicleMass);
    player.HoldKey(Key::W, 0.1f);
    player.Wait(3);
    player.HoldKey(Key::W, 10);
    return player.Vehicle()->KMh;
  };
  const float loaded = kmhAfter("PesoCaminhao", 40000);
  EXPECT_GT(loaded, 10);
  // If the loaded rig reaches 40 km/h, the emptied one must pass 44.
  EXPECT_GT(kmhAfter("DesativaPesoCaminhao", 25000), loaded * 1.1f);
}

TEST_F(Towing, TheTrailerSignalsWithItsTractorAndIsDarkUntowed) {
  const Object& parked = player.Find("Carreta");
  Object& towed = Hitch("box");
  // Of 100 frames, those in which each of the lamps is lit.
  const auto framesLit = [&](const Object& trailer, std::initializer_list<const char*> lamps) {
    int lit = 0;
    // A frame counts when all the given lamps are lit in it, so 48 for the pair means left and
    // right blink together. The state is read before the frame advances.
    for (int frame = 0; frame < 100; ++frame, player.Frame())
      lit += std::ranges::all_of(lamps, [&](auto lamp) { return trailer.Find(lamp)->Active(); });
    return lit;
  };
  player.Press(Key::E);
  EXPECT_EQ(framesLit(towed, {"TrailerRight"}), 48);
  EXPECT_EQ(framesLit(parked, {"TrailerRight"}), 0);
  player.Press(Key::Q);
  EXPECT_EQ(framesLit(towed, {"TrailerRight"}), 0);
  EXPECT_EQ(framesLit(towed, {"TrailerLeft"}), 48);
  player.Press(Key::Q);
  player.Press(Key::H);
  EXPECT_EQ(framesLit(towed, {"TrailerLeft", "TrailerRight"}), 48);

  player.SetKey(Key::S, true);
  player.Frame();
  // One frame of S is enough to light the brake lamp, and on the towed trailer alone.
  EXPECT_TRUE(towed.Find("TrailerBrake")->Active() && !parked.Find("TrailerBrake")->Active());
}

TEST_F(Towing, UnequalWheelListsAreRefused) {
  // Gives the component one wheel in this list and leaves the others as they were made, which must
  // log a single error.
  player.engine.scene.Add("Odd").Add<Sistema_Carreta>().Rodas = {tractor};
  player.Frame();
  EXPECT_EQ(TakeLogged(LogLevel::SceneError).size(), 1u);
}

}  // namespace
}  // namespace boleia
