/*
 * Puts rigid bodies through resting, sliding, crashing and spinning on the test yard's grounds,
 * and checks them against figures worked out by hand. Some tests advance physics alone in fixed
 * steps, while others run the whole engine, whose frames need not coincide with steps. Gravity is
 * switched off where it would blur a result.
 */
#include "engine/physics/rigid_body_2d.h"
#include "yard.h"

namespace boleia {
namespace {

using Bodies = Yard;

TEST_F(Bodies, EveryShapeComesToRestOnEveryGroundAndFallsWhenItGoes) {
  Object* grounds[] = {&AddTerrain().object(), &AddRoad(30),
                       &AddBox("Slab", {0, -0.5f, 0}, {40, 1, 40}).object()};
  // All three things have their centre 0.5 m above their lowest point, so one resting height
  // serves for them all.
  Object& ball = scene.Add("Ball").Add<SphereCollider>().object();
  Object& walker = scene.Add("Walker").Add<CapsuleCollider>(0.25f, 1).object();
  // Keeps the capsule from toppling; the ball's angular drag below likewise stops it rolling,
  // without which it might never sleep.
  walker.Add<RigidBody>().freezeRotation = true;
  ball.Add<RigidBody>().angularDrag = 5;
  Object* things[] = {&ball, &walker, &AddCrate({}).object()};
  // The grounds share the same place, so only one may be active at a time.
  for (Object* ground : grounds) ground->SetActive(false);

  for (Object* ground : grounds) {
    SCOPED_TRACE(ground->name);
    ground->SetActive(true);
    for (int i = 0; i < 3; ++i) things[i]->SetPosition({3 * i, 2, 0.3f});
    Run(5);
    for (const Object* thing : things) {
      EXPECT_NEAR(thing->Position().y, 0.5f, 0.02f) << thing->name;
      EXPECT_TRUE(thing->Get<RigidBody>()->IsSleeping()) << thing->name;
    }
    ground->SetActive(false);
    // The things are asleep when their ground goes, and must wake by themselves. Half a second of
    // free fall is about 1.2 m, which takes them from 0.5 to about -0.7.
    Run(0.5f);
    for (const Object* thing : things) EXPECT_LT(thing->Position().y, -0.5f) << thing->name;
  }
}

TEST_F(Bodies, AChassisSlidesOverTheEdgesOfAMesh) {
  AddRoad(200);
  // The box is 1 m high, so at 0.49 it starts 1 cm inside the road and is in contact from the
  // first step.
  RigidBody& chassis = AddCrate({0, 0.49f, 0}, 8000, {2.4f, 1, 6});
  // Taking the minimum makes the contact frictionless whatever the road's material, so a loss of
  // speed can only come from catching on a triangle's edge.
  chassis.object().Require<Collider>().material = std::make_shared<PhysicMaterial>(
      PhysicMaterial{.friction = 0, .frictionCombine = PhysicMaterial::Combine::Minimum});
  chassis.SetVelocity({0, 0, 25});
  for (int step = 0; step < 300; ++step) {
    Run(Clock::kStep);
    ASSERT_LT(Distance(chassis.Velocity(), {0, 0, 25}), 0.5f) << step;
  }
  EXPECT_NEAR(chassis.object().Position().y, 0.5f, 0.04f);
}

TEST_F(Bodies, WallsOfBoxesAndOfTrianglesStopATruck) {
  AddTerrain();
  AddBox("Wall", {0, 2, 30}, {20, 4, 0.3f});
  // Stood on end, the road's mesh becomes a wall of triangles to set against the box.
  AddRoad(20).SetPose({{50, 0, 30}, Euler(-90, 0, 0)});
  const TestVehicle trucks[] = {AddVehicle({}, 25000), AddVehicle({{50, 0, 0}}, 25000)};
  // Unhindered, a truck would cover 99 m in the 3 seconds, far beyond the walls at 30.
  for (const TestVehicle& truck : trucks) truck.body.SetVelocity({0, 0, 33});
  Run(3);
  for (const TestVehicle& truck : trucks) {
    EXPECT_LT(truck.object().Position().z, 27.1f);
    EXPECT_LT(Length(truck.body.Velocity()), 4);
    EXPECT_GT(truck.object().Up().y, 0.99f);
  }
}

TEST_F(Bodies, ContinuousCollisionCatchesASmallFastThing) {
  AddBox("Fence", {0, 0, 10.7f}, {20, 20, 0.05f});
  // Stone and fence together are 0.25 m deep, which at 100 m/s is crossed in 2.5 ms; a step longer
  // than that can miss the contact if only end positions are tested.
  RigidBody& stone = AddCrate({}, 1, Vec3(0.2f));
  stone.continuousCollision = true;
  stone.SetVelocity({0, 0, 100});
  Run(0.3f);
  EXPECT_LT(stone.object().Position().z, 10.7f);
}

TEST_F(Bodies, AreDrawnEvenlyBetweenStepsEvenWhileTurnedEachFrame) {
  physics.gravity = {};
  RigidBody& walker = AddCrate({});
  RigidBody& nested = AddCrate({0, 5, 0});
  nested.object().SetParent(&walker.object());
  walker.SetVelocity({0, 0, 6});
  engine.Run(0.1f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = walker.object().Position().z;
    if (frame == 15) {
      // The child has a body of its own, so it stays where it was although its parent has moved
      // about 2.1 m by now.
      EXPECT_LT(Distance(nested.object().Position(), {0, 5, 0}), 0.001f);
    }
    // Turning the object between steps must not upset the smoothing of its position: at 6 m/s each
    // frame still advances it by 0.1 m.
    if (frame >= 15) walker.object().Rotate({0, 1, 0});
    engine.Run(1.0f / 60);
    EXPECT_NEAR(walker.object().Position().z - before, 0.1f, 0.001f) << frame;
  }
}

TEST_F(Bodies, ForcesFollowMassAndLeverage) {
  physics.gravity = {};
  RigidBody& crate = AddCrate({}, 12);
  crate.angularDrag = 0;
  Run(Clock::kStep);
  // A 1 m cube of mass 12 has an inertia of 12 × (1 + 1) / 12 = 2. The impulse of 6 at a lever of
  // 1 m gives 6 / 2 = 3 rad/s, and 6 / 12 = 0.5 m/s forwards.
  crate.AddForceAtPosition({0, 0, 6}, {-1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(crate.AngularVelocity().y, 3, 0.01f);
  // A force lasts for one step only, however long the run: 600 × 0.02 / 12 adds 1 m/s to the 0.5.
  crate.AddForce({0, 0, 600});
  Run(1);
  EXPECT_NEAR(crate.Velocity().z, 1.5f, 0.001f);
  EXPECT_THROW(crate.AddForce({NAN, 0, 0}), SceneError);
}

// Changes the body from inside the collision callback, as a game's traffic might.
struct TurnsDynamicWhenHit : Component {
  void OnCollisionEnter(const Collision&) override {
    object().Require<RigidBody>().isKinematic = false;
  }
};

TEST_F(Bodies, AKinematicCarGivesWayWhenHit) {
  AddTerrain();
  struct Case {
    float truckSpeed, carSpeed;
  };
  for (const auto [truckSpeed, carSpeed] : {Case{22, 0}, Case{0, -15}, Case{22, -15}}) {
    SCOPED_TRACE(testing::Message() << truckSpeed << " against " << carSpeed);
    const TestVehicle truck = AddVehicle({}, 25000);
    truck.body.SetVelocity({0, 0, truckSpeed});
    RigidBody& car = AddCrate({0, 0.75f, 12}, 1200, {1.8f, 1.5f, 4});
    car.isKinematic = true;
    car.object().Add<TurnsDynamicWhenHit>();
    // While kinematic, the car is moved by its transform; once hit it is left to the physics.
    car.object().Add<EachStep>([&, speed = carSpeed] {
      if (car.isKinematic) car.object().Translate(kForward * speed * Clock::kStep);
    });
    for (int step = 0; step < 50; ++step) {
      Run(Clock::kStep);
      // With 25000 against 1200, the truck should hardly notice: sharing momentum at 22 against
      // -15 leaves it about 20.3.
      ASSERT_NEAR(truck.body.Velocity().z, truckSpeed, 4);
      ASSERT_LT(Length(car.Velocity()), 25);
      ASSERT_LT(car.object().Position().y, 1.5f);
    }
    EXPECT_FALSE(car.isKinematic);
    // Clears both away so that the next case starts on an empty road.
    truck.object().SetActive(false);
    car.object().SetActive(false);
  }
}

TEST_F(Bodies, ASpinnerTurnsByItsTorqueAndRunsDown) {
  auto& wheel = scene.Add("Prize wheel").Add<RigidBody2D>();
  wheel.inertia = 2;
  wheel.angularDrag = 1;
  // One step of torque gives 100 × 0.02 / 2 = 1 rad/s. With a drag of 1 that runs out after 1
  // radian in all, about 57 degrees.
  wheel.AddTorque(100);
  engine.Run(15);
  // Exactly zero, which fading by drag alone would not reach in 15 seconds; the wheel has to come
  // to a real stop.
  EXPECT_EQ(wheel.angularVelocity, 0);
  EXPECT_NEAR(wheel.object().LocalEuler().z, Degrees(1), 2);
}

}  // namespace
}  // namespace boleia
