/*
 * Couples a tractor to a heavier trailer and checks that the hitch holds while they stand, swerve,
 * jump and reverse. Most tests steer or drive the tractor and then watch the greatest stretch,
 * speed or angle over a stretch of time. A separate test without gravity works out the forces of a
 * spring joint between two plain crates.
 */
#include "yard.h"

namespace boleia {
namespace {

class Rig : public Yard {
 protected:
  // The members declared below are ready by now, in their order: the hitch is added to the
  // tractor, so it must follow it.
  Rig() {
    AddTerrain();
    trailer.body.centerOfMass = Vec3(0, 0.6f, 0);
    // Both anchors meet at the start: -1200 - 1.5 and -1206.5 + 5 are each -1201.5, so the joint
    // begins without stretch.
    hitch.anchor = {0, 0.5f, -1.5f};
    hitch.connectedAnchor = {0, 0.5f, 5};
    hitch.connectedBody = trailer.body;
    hitch.MakeBallJoint({20, 80, 4});
  }

  float Stretch() const {
    return Distance(tractor.object().TransformPoint(hitch.anchor),
                    trailer.object().TransformPoint(hitch.connectedAnchor));
  }
  // Runs, and gives the greatest that a measure became.
  float Peak(float seconds, const std::function<float()>& measure) {
    float peak = 0;
    for (float time = 0; time < seconds; time += Clock::kStep) {
      Run(Clock::kStep);
      peak = std::max(peak, measure());
    }
    return peak;
  }
  void Cruise(float speed) {
    tractor.object().Add<EachStep>([=, this] {
      // Full drive until 1 m/s below the target, then less in proportion: at 24.5 of 25 it gives
      // 1500. Above the target it coasts and does not brake.
      tractor.Drive(Clamp(speed - Length(tractor.body.Velocity()), 0, 1) * 3000, 0);
    });
  }

  TestVehicle tractor = AddVehicle({{900, 0, -1200}}, 8000);
  TestVehicle trailer = AddVehicle({{900, 0, -1206.5f}}, 30000, {-2, -3.3f, -4.6f});
  ConfigurableJoint& hitch = tractor.object().Add<ConfigurableJoint>();
};

TEST_F(Rig, StandsLevelAndStillAndSleepsAsOne) {
  tractor.Drive(0, kLocked);
  // Waking the tractor at every step keeps the pair simulated, so that stillness has to come from
  // the joint and wheels and not from sleep.
  auto& prod = tractor.object().Add<EachStep>([&] { tractor.body.WakeUp(); });
  Run(5);
  const Vec3 parked = trailer.object().Position();
  EXPECT_LT(Peak(60, [&] { return Length(trailer.body.Velocity()); }), 0.005f);
  EXPECT_LT(Distance(trailer.object().Position(), parked), 0.002f);
  EXPECT_NEAR(tractor.object().Position().y, kRideHeight, 0.01f);
  EXPECT_NEAR(parked.y, kRideHeight, 0.01f);
  // The trailer is never prodded itself; the hitch has to keep it awake along with the tractor.
  EXPECT_FALSE(trailer.body.IsSleeping());

  prod.SetEnabled(false);
  Run(2);
  EXPECT_TRUE(tractor.body.IsSleeping() && trailer.body.IsSleeping());
}

TEST_F(Rig, RecoversFromASwerveAtNinety) {
  // 25 m/s is 90 km/h, and the 35 seconds that follow are for getting up to it.
  Cruise(25);
  Run(35);
  tractor.Steer(2);
  EXPECT_LT(Peak(1, [&] { return Stretch(); }), 0.01f);
  tractor.Steer(0);
  Run(8);
  EXPECT_LT(Peak(5, [&] { return Length(trailer.body.AngularVelocity()); }), 0.01f);
  EXPECT_NEAR(Length(trailer.body.Velocity()), 25, 0.3f);
  EXPECT_LT(Angle(tractor.object().Forward(), trailer.object().Forward()), 0.5f);
}

TEST_F(Rig, TheTrailerComesAlongOnATeleport) {
  tractor.Drive(3000, 0);
  engine.Run(8);
  tractor.Drive(0, 0);
  const Vec3 velocity = tractor.body.Velocity();
  // Only the tractor is moved. The trailer must be brought along with its speed kept, not yanked
  // across by the joint.
  tractor.object().SetPosition({0, kRideHeight, 0});
  Run(Clock::kStep);
  EXPECT_LT(Distance(trailer.body.Velocity(), velocity), 0.2f);

  // This time the heading changes too, and the tractor is stopped and braked; the trailer must not
  // be left with the old motion.
  tractor.object().SetPose({{-500, kRideHeight, 300}, Euler(0, 130, 0)});
  tractor.body.SetVelocity({});
  tractor.Drive(0, kLocked);
  EXPECT_LT(Peak(3, [&] { return Length(trailer.body.Velocity()); }), 0.5f);
  EXPECT_LT(Stretch(), 0.005f);
  EXPECT_LT(Distance(tractor.object().Position(), {-500, kRideHeight, 300}), 0.2f);
}

TEST_F(Rig, ReversingJackKnifesNoFurtherThanTheLimit) {
  // Halves the yaw limit of 80. The peak must come near 40 from either side, so the limit has to
  // be reached as well as kept.
  hitch.angularLimit.y = 40;
  tractor.Steer(30);
  tractor.Drive(-2000, 0);
  EXPECT_NEAR(
      Peak(12, [&] { return Angle(tractor.object().Forward(), trailer.object().Forward()); }), 40,
      2);
}

using SpringJoint = Yard;

TEST_F(SpringJoint, HonoursItsForceCapAndMassScale) {
  physics.gravity = {};
  RigidBody& base = AddCrate({}, 1000);
  RigidBody& load = AddCrate({0, 0, -20}, 1000);
  auto& joint = base.object().Add<ConfigurableJoint>();
  joint.zDrive = {.positionSpring = 100000, .maximumForce = 500};
  // The load answers as if it had a fifth of its mass, 200 instead of 1000.
  joint.connectedMassScale = 5;
  Run(1);
  EXPECT_EQ(base.Velocity(), Vec3(0));

  joint.connectedBody = load;
  // At 20 m the spring would pull with 2,000,000, so the cap of 500 decides: 500 / 1000 gives the
  // base 0.5 m/s in a second, and 500 / 200 gives the load 2.5.
  Run(1);
  EXPECT_NEAR(base.Velocity().z, -0.5f, 0.02f);
  EXPECT_NEAR(load.Velocity().z, 2.5f, 0.1f);

  // With its partner destroyed, the joint must stop pulling and leave the base at the speed it
  // had.
  load.object().Destroy();
  Run(1);
  EXPECT_NEAR(base.Velocity().z, -0.5f, 0.03f);
}

TEST_F(Rig, ASpringHitchTows) {
  // Frees the hitch sideways, lengthways and in every angle, so that towing is left to the drives
  // set below.
  hitch.xMotion = hitch.zMotion = JointMotion::Free;
  hitch.angularXMotion = hitch.angularYMotion = hitch.angularZMotion = JointMotion::Free;
  hitch.xDrive = hitch.yDrive = hitch.zDrive = {100000, 0, 100000};
  hitch.connectedMassScale = 5;
  Cruise(22);
  // Springs have to stretch in order to pull, hence a far wider allowance than for the rigid
  // hitch.
  EXPECT_LT(Peak(30, [&] { return Stretch(); }), 0.7f);
  EXPECT_NEAR(trailer.body.Velocity().z, 22, 0.5f);
}

}  // namespace
}  // namespace boleia
