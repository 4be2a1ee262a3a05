/*
 * Checks the driving cameras by moving the truck or the pointer and then measuring the one camera
 * that is on screen. The helpers turn its pose into numbers: an offset in the vehicle's axes, a
 * distance from the target, a jolt in pixels and a height over the ground. Views are changed as a
 * player would, with the C key, and most checks wait first because the cameras take time to
 * settle.
 */
#include <set>

#include "controls/at_the_wheel.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace boleia {
namespace {

class Cameras : public AtTheWheel {
 protected:
  // Gives up after nine presses, so a misspelt name fails instead of looping for ever. The
  // assertion returns from this helper alone, and the calling test carries on.
  void SwitchTo(const std::string& view) {
    for (int i = 0; i < 9 && View().name != view; ++i) player.Press(Key::C);
    ASSERT_EQ(View().name, view);
  }

  // A drag across the middle of the view.
  void MoveMouse(Vec2 pixels) {
    Input& input = player.engine.input;
    // The first move has no travel and only places the pointer, so the travel all falls while the
    // button is down.
    input.Push(input_event::MouseMove{{640, 360}, {}});
    input.Push(input_event::KeyChange{Key::Mouse0, true});
    input.Push(input_event::MouseMove{{640, 360}, pixels});
    input.Push(input_event::KeyChange{Key::Mouse0, false});
    player.Wait(2);
  }

  // In the vehicle's own axes, so a negative z is behind it whichever way it faces.
  Vec3 Offset() { return player.Vehicle()->object().InverseTransformPoint(View().Position()); }
  float DistanceFromTarget() {
    return Distance(View().Position(),
                    player.Vehicle()->_cameras.cameraSettings.optionalTarget->Position());
  }

  // The most that the motion of things ahead across the screen changes from frame to frame.
  float WorstJoltInPixels(float seconds) {
    const Camera& camera = View().Require<Camera>();
    std::vector<Pose> poses;
    float worst = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      player.Frame();
      poses.push_back(camera.object().WorldPose());
      if (frame < 2) continue;
      // The mark lies 20 metres dead ahead of the previous frame's camera, and is then viewed from
      // that frame and its two neighbours. It therefore needs three poses, which is why the first
      // two frames are skipped.
      const Vec3 mark = poses[frame - 1] * (kForward * 20.0f);
      const auto seen = [&](int ago) {
        const Vec3 local = poses[frame - ago].Inverted() * mark;
        return Vec2(local) / local.z * 620.0f;
      };
      // The second difference cancels steady motion and leaves the jerk: positions of 10, 12 and
      // 14 pixels give 14 - 24 + 10 = 0, while 10, 12 and 15 give 1.
      worst = std::max(worst, Length(seen(0) - 2.0f * seen(1) + seen(2)));
    }
    return worst;
  }

  float HeightAboveGround() {
    const Vec3 lens = View().Position();
    // The ray starts 50 metres above the lens, so it can still find the ground when the lens has
    // sunk below it; the height then comes out negative. The vehicle is ignored, or its roof could
    // pass for ground.
    const auto ground = player.engine.physics.Raycast(lens + kUp * 50.0f, -kUp, kInfinity,
                                                      {.ignore = &player.Vehicle()->object()});
    return lens.y - ground.value().point.y;
  }
};

TEST_F(Cameras, AllNineKindsRideSmoothlyAndStayAboveTheGround) {
  std::set<CameraTypeClass::RotType> seen;
  for (const Vec3 parking : {Vec3(30, 0, 30), Vec3(40, 0, 30), Vec3(50, 0, 30)}) {
    for (const CameraTypeClass& entry : player.Vehicle()->_cameras.vehicleCameras) {
      SCOPED_TRACE(player.Vehicle()->object().name + " " + View().name);
      // Holds only while the C key steps through the views in list order from the first entry,
      // since the press at the end of the loop is what keeps the screen and the list in step.
      EXPECT_EQ(&View(), &entry._camera->object());
      seen.insert(entry.rotationType);
      player.SetKey(Key::W, true);
      player.Place("Straight", 60);
      EXPECT_LT(DistanceFromTarget(), 30) << "it comes along at once";
      player.Wait(2);
      EXPECT_LT(WorstJoltInPixels(2), 0.5f);

      player.Place(Pose{{-50, 0, -30}, Quat()}, 30);
      player.SetKey(Key::D, true);
      player.Wait(1.5f);
      EXPECT_LT(WorstJoltInPixels(1), 2) << "in a turn";
      player.SetKey(Key::D, false);

      Pose downhill = player.Find("Slope").WorldPose();
      // Replaces the slope's own rotation with a plain half turn, so the slope lends only its
      // position.
      downhill.rotation = AngleAxis(180, kUp);
      player.Place(downhill, 60);
      // WaitUntil has to run out of time here: success would mean that the lens came within 0.3
      // metres of the ground.
      EXPECT_FALSE(player.WaitUntil([&] { return HeightAboveGround() < 0.3f; }, 5));
      player.SetKey(Key::W, false);
      player.Press(Key::C);
    }
    // Each vehicle is left on a spot of its own, ten metres from the last, before the next one is
    // taken.
    player.Place(Pose{parking, Quat()});
    player.Tap("nextVehicle");
  }
  // Counted over the three vehicles together, so no single one has to carry all the kinds.
  EXPECT_EQ(seen.size(), 9u);
}

// Over the cab and above the gauges, the nearest road that shows ahead of the truck.
TEST_F(Cameras, TheChaseViewShowsTheRoadJustAheadOfTheCab) {
  player.Place("Straight");
  player.Wait(2);
  const Object& body = Truck().object();
  // How far the solid parts reach ahead of the truck's origin. Taking the maximum corner of the
  // world bounds relies on the truck heading along a positive world axis.
  float nose = 0;
  for (const Collider* collider : body.GetAllInChildren<Collider>()) {
    if (!collider->IsTrigger())
      nose = std::max(nose, Dot(collider->WorldBounds().max - body.Position(), body.Forward()));
  }
  const Camera& camera = View().Require<Camera>();
  float hidden = 0;
  // Tries the road every half metre ahead of the nose and stops at the first point that the truck
  // doesn't cover and that lies above the bottom fifth of the screen. If none does, the count
  // reaches 40 and the test fails.
  for (; hidden < 40; hidden += 0.5f) {
    const Vec3 road = body.Position() + body.Forward() * (nose + hidden) + kUp * 0.1f;
    const auto hit = player.engine.physics.Linecast(View().Position(), road);
    const bool behindTheTruck = hit && hit->collider->object().IsWithin(body);
    if (!behindTheTruck && camera.WorldToScreen(road).y > 0.2f * player.engine.screen.y) break;
  }
  EXPECT_LT(hidden, 15) << "metres of road hidden ahead of the cab";
}

TEST_F(Cameras, TheChaseViewStopsShortOfAWallAndDrawsBackForATrailer) {
  player.Place("Straight");
  player.Wait(1);
  const Vec3 usual = Offset();
  Object& wall = player.engine.scene.Add("Hoarding", Truck().object().TransformPoint({0, 0, -9}));
  // As a trigger the wall must not hold the camera back; made solid below, the same wall must.
  wall.Add<BoxCollider>(Vec3(20, 30, 1)).SetTrigger(true);
  player.Wait(1);
  EXPECT_NEAR(Offset().z, usual.z, 0.05f);
  wall.Require<BoxCollider>().SetTrigger(false);
  player.Wait(1);
  EXPECT_NEAR(Offset().z, -7.8f, 0.1f);

  // The wall now plays the trailer, so the camera must pass through what stopped it a moment ago
  // and go at least 12 metres further back than usual.
  Truck().cameras.trailer = wall;
  Truck().cameras.trailerLength = 12;
  player.Wait(4);
  EXPECT_LT(Offset().z, usual.z - 12);
  // The trailer length stays at 12, so the return shows that it counts only while the trailer
  // exists.
  wall.Destroy();
  player.Wait(4);
  EXPECT_NEAR(Offset().z, usual.z, 0.05f);
}

TEST_F(Cameras, TheOrbitKeepsToItsLimitsAndOffersItsOwnControls) {
  player.Place("Straight");
  Use(mobileVolant);
  EXPECT_FALSE(player.Sees("ZorvJoystickCamera") || player.Sees("scrollUp"));
  Use(windows);
  SwitchTo("OrbitCamera");
  // Far more travel than the orbit needs, so the view ends against its limit in each direction.
  MoveMouse({0, -5000});
  EXPECT_NEAR(View().WorldEuler().x, 85, 0.1f);
  MoveMouse({0, 5000});
  // An angle just under zero may read as 359.95; DeltaAngle makes that -0.05, which passes.
  EXPECT_NEAR(DeltaAngle(0, View().WorldEuler().x), 0, 0.1f);

  Use(mobileVolant);
  const OrbitalCameraSettingsClass& orbit = Truck()._cameras.cameraSettings.orbitalCamera;
  player.Hold("scrollUp", 4);
  EXPECT_NEAR(DistanceFromTarget(), orbit.minDistance, 0.1f);
  // Starts from the nearest distance and has to cover the whole range, hence the longer hold.
  player.Hold("scrollDown", 5);
  EXPECT_NEAR(DistanceFromTarget(), orbit.maxDistance, 0.1f);
}

TEST_F(Cameras, TheSwingViewReturnsBehindOnceTheJoystickRests) {
  player.Tap("nextVehicle");
  player.Place("Straight");
  SwitchTo("SwingCamera");
  Use(mobileVolant);
  Drag(1, "ZorvJoystickCamera", {60, 0});
  player.Wait(1);
  player.LiftFinger(1);
  player.Wait(2);
  // Two seconds after the finger lifts, the view must still be out to the side; only the longer
  // rest that follows brings it back.
  EXPECT_GT(Offset().x, 5);
  player.Wait(6);
  EXPECT_NEAR(Offset().x, 0, 0.2f);
}

TEST_F(Cameras, TheDriverLeansOutToLookBackAndThenHearsClearly) {
  SwitchTo("CabCamera");
  const Vec3 seat = View().LocalPosition();
  const auto& muffler = View().Require<AudioLowPassFilter>();
  MoveMouse({-400, 0});
  EXPECT_NEAR(View().LocalPosition().x, seat.x - 0.7f, 0.01f);
  EXPECT_FALSE(muffler.Enabled());
  MoveMouse({400, 0});
  EXPECT_NEAR(View().LocalPosition().x, seat.x, 0.01f);
  EXPECT_TRUE(muffler.Enabled());
}

TEST_F(Cameras, OverlappingShakesLeaveAMountedCameraWhereItWas) {
  SwitchTo("WheelCamera");
  // Kept as a reference, because after the switch below View() would give another camera.
  const Object& view = View();
  const Vec3 mount = view.LocalPosition();
  Truck().cameras.ShakeOnImpact();
  player.Frame();
  EXPECT_NE(view.LocalPosition(), mount);
  // The second shake starts while the first has the camera out of place. Were that position taken
  // for the mount, the camera would stay displaced at the end. The switch of view then comes in
  // mid-shake and must not strand it either.
  Truck().cameras.ShakeOnImpact();
  player.Press(Key::C);
  player.Wait(0.3f);
  EXPECT_LT(Distance(view.LocalPosition(), mount), 1e-4f);
}

}  // namespace
}  // namespace boleia
