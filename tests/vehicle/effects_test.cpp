// What is seen and heard of the real vehicles, on the proving ground.
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"
#include "play/player.h"
#include "support/allocations.h"
#include "support/layout_check.h"
#include "vehicle/effects/skid_marks.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() { player.Wait(1); }

  template <class T>
  T& Part(const std::string& path) {
    return Ref<Object>(truck.object().Find(path))->Require<T>();
  }
  bool Heard(const std::string& source) { return Part<AudioSource>(source).IsPlaying(); }
  bool Lit(const std::string& lens) { return Part<MeshRenderer>("Body/Lights/" + lens).Running(); }
  Light& Lamp(const std::string& name) { return Part<Light>("Body/Lights/" + name); }
  const std::string& Reading(const std::string& path) {
    return Part<Text>("Gauges/background/" + path).text;
  }
  const MeshData& Paint() { return Part<MeshRenderer>("Body/Paint").mesh()->data(); }

  // Hands the collision to the controller directly, so the truck is hurt without being moved. The
  // contact is a local that the collision points to, good for the length of this call.
  void Crash(float speed) {
    auto& own = truck.object().Require<BoxCollider>();
    const ContactPoint contact{truck.object().TransformPoint({1, 1.5f, 4}), -kForward, &own};
    truck.OnCollisionEnter({own, -kForward * speed, {}, {&contact, 1}});
  }

  int WheelsMarking() {
    return std::ranges::count_if(player.engine.scene.FindAllNamed("SkidMesh WheelCollider Rigid"),
                                 [](Object* marks) { return marks->Get<Renderer>()->Enabled(); });
  }

  Player player{"proving-ground"};
  ZorvVehicleController& truck = *player.Vehicle();
};

TEST_F(Effects, LampsFollowTheSwitchesThePedalAndTheGear) {
  const Light& beam = Lamp("MainLight");
  EXPECT_FALSE(beam.Enabled());
  player.Press(Key::L);
  const Vec2 low(beam.intensity, beam.range);
  EXPECT_TRUE(beam.Enabled() && Lit("LowBeam") && !Lit("HighBeam"));
  player.Press(Key::L);
  // High beam is the same lamp at twice the intensity and range. A third press, further down, puts
  // it out.
  EXPECT_EQ(Vec2(beam.intensity, beam.range), low * 2.0f);
  EXPECT_TRUE(Lit("HighBeam") && !Lit("LowBeam"));

  player.Place("Straight", 60);
  player.Wait(0.5f);
  EXPECT_EQ(Lamp("BrakeLight").intensity, 0.5f);
  player.HoldKey(Key::S, 1);
  EXPECT_NEAR(Lamp("BrakeLight").intensity, 1.5f, 0.01f);
  player.Press(Key::L);
  // Long enough to brake to a stop and go on into reverse, where the brake lamp goes out and the
  // siren sounds.
  player.HoldKey(Key::S, 7);
  EXPECT_TRUE(Lit("ReverseOn") && Heard("Sound of siren"));
  EXPECT_FALSE(Lit("BrakeOn") || beam.Enabled());

  player.Press(Key::H);
  truck.ExitTheVehicle();
  int litFrames = 0;
  for (int frame = 0; frame < 63; ++frame) {  // one flash
    player.Frame();
    litFrames += Lit("LeftBlinkerOn") && Lit("RightBlinkerOn");
  }
  // The blinkers are lit for 0.8 of a flash, about 50 of the 63 frames, even though the driver has
  // left.
  EXPECT_NEAR(litFrames, 0.8f * 63, 2);
  EXPECT_TRUE(Heard("Blinking Sound"));
  EXPECT_FALSE(Lit("ReverseOn") || Heard("Sound of siren"));
}

TEST_F(Effects, CrashesWearDentAndSmoke) {
  // A copy, while Paint() gives the mesh as it is now, so deepestDent compares the two anew at
  // each call.
  const MeshData intact = Paint();
  const auto deepestDent = [&] {
    float deepest = 0;
    for (size_t i = 0; i < intact.vertices.size(); ++i) {
      deepest =
          std::max(deepest, Distance(intact.vertices[i].position, Paint().vertices[i].position));
    }
    return deepest;
  };
  Crash(5);
  // A knock at 5 m/s is too gentle to cost any life.
  EXPECT_EQ(truck.vehicleLife, 350);

  player.Place("Wall", 72);
  ASSERT_TRUE(player.WaitUntil([&] { return Heard("Sound of beats"); }, 3));
  player.Wait(1);
  EXPECT_LT(truck.vehicleLife, 335);
  EXPECT_GT(deepestDent(), 0.05f);
  const auto& smoke = Part<ParticleSystem>("Body/DamageSmoke");
  EXPECT_EQ(smoke.ParticleCount(), 0);

  // From here on damage has to work without a centre of mass.
  truck._vehiclePhysicStabilizers.centerOfMass = nullptr;
  for (int i = 0; i < 20; ++i) {
    Crash(30);
    player.Wait(0.3f);
  }
  // Life stops just above zero. The share lost, 1 - 0.01 / 350, is 99.997 %, which the gauge below
  // shows as 99 and not 100.
  EXPECT_EQ(truck.vehicleLife, 0.01f);
  // Twenty hits in one place dent no deeper than twice the damage of one hit.
  EXPECT_NEAR(deepestDent(), 2 * truck._damage.deformMesh.hitDamage, 1e-4f);
  EXPECT_GT(smoke.ParticleCount(), 40);
  EXPECT_EQ(Reading("damageText"), "Dano: 99%");
  EXPECT_TRUE(Part<Icon>("Gauges/background/engine").Running());

  truck.object().SetActive(false);
  // Deactivating the truck gives the paint its original shape back.
  EXPECT_EQ(deepestDent(), 0);
}

TEST_F(Effects, TyresSoundMarkAndRaiseDustByTheGround) {
  const auto dusty = [&] {
    return std::ranges::any_of(truck._groundParticles.at(0).wheelDustList,
                               [](const auto& emitter) { return emitter->emissionEnabled; });
  };
  player.HoldKey(Key::W, 4);
  // Wheels that roll under power leave no marks; the locked ones below do.
  EXPECT_EQ(WheelsMarking(), 0);
  EXPECT_TRUE(Heard("GroundSounds0"));
  EXPECT_FALSE(Heard("GroundSoundsSkid0") || Heard("GroundSounds1") || dusty());

  player.SetKey(Key::Space, true);
  player.Wait(0.6f);
  EXPECT_EQ(WheelsMarking(), 4);
  EXPECT_TRUE(Heard("GroundSoundsSkid0"));
  EXPECT_FALSE(Heard("Sound of skid"));
  player.Wait(6);
  // By now the truck stands still, so the handbrake is on but there is neither skidding nor
  // rolling to hear.
  EXPECT_FALSE(Heard("GroundSoundsSkid0") || Heard("GroundSounds0"));
  player.SetKey(Key::Space, false);

  player.Place("Dirt", 40);
  player.Wait(1);
  EXPECT_EQ(WheelsMarking(), 6);
  EXPECT_TRUE(Heard("GroundSounds1") && dusty());

  // Wheels that turn backwards are not locked.
  player.Place("SkidPad");
  player.SetKey(Key::S, true);
  ASSERT_TRUE(player.WaitUntil([&] { return truck.KMh > 28; }, 20));
  player.Wait(0.2f);
  EXPECT_FALSE(Heard("GroundSoundsSkid0"));
}

TEST_F(Effects, TheEngineClimbsAndDropsThroughTheGearsWithoutClipping) {
  player.Place("Straight");
  player.SetKey(Key::W, true);
  const AudioSource& engine = *truck.engineSoundAUD;
  for (int gear = 2; gear <= 4; ++gear) {
    ASSERT_TRUE(player.WaitUntil([&] { return truck.currentGear == gear; }, 20));
    // Read as the new gear arrives, while the engine still turns at the speed of the old one. The
    // pitch has to fall by more than 0.15 within 0.6 s.
    const float before = engine.pitch;
    player.Wait(0.6f);
    EXPECT_LT(engine.pitch, before - 0.15f) << gear;
  }
  player.Press(Key::B);
  // For a whole range std::ranges::minmax returns values, not references, so both outlive the
  // recording. The larger of -low and high is the loudest sample of either sign.
  const auto [low, high] = std::ranges::minmax(player.Record(2).samples);
  EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.95f)));
  EXPECT_FALSE(truck.hornIsOn || Heard("Sound of horn"));

  player.SetKey(Key::W, false);
  player.HoldKey(Key::S, 1);
  // The air brake is heard when the pedal is let go, not while it is held.
  EXPECT_FALSE(Heard("Sound of air brake"));
  EXPECT_TRUE(player.WaitUntil([&] { return Heard("Sound of air brake"); }, 1));
}

TEST_F(Effects, GaugesAgreeWithTheVehicleAndGoWithThePlayer) {
  truck._fuel.infinityFuel = false;
  truck.currentFuelLiters = truck._fuel.capacityInLiters / 4.0f;
  player.Place("Straight", 75);
  player.Wait(2);
  const auto turn = [&](const std::string& name) {
    // Brings an angle of 0 to 360 into -180 to 180, so that a needle at 300 reads -60.
    return DeltaAngle(0, player.Find(name).LocalEuler().z);
  };
  EXPECT_NEAR(std::stoi(Reading("kmhText")), truck.KMh, 1.5f);
  EXPECT_NEAR(std::stoi(Reading("rpmText")), truck._vehicleSettings.vehicleRPMValue, 30);
  EXPECT_EQ(Reading("rpm/gearText"), "D" + std::to_string(truck.currentGear));
  std::vector<std::string> lit;
  for (const Object* letters : player.Find("Needles/gearText").Children())
    if (letters->Active()) lit.push_back(letters->name);
  EXPECT_THAT(lit, testing::ElementsAre(Reading("rpm/gearText")));
  // The needle goes from 135 at rest through 0 at half the top speed to -135 at top speed.
  EXPECT_NEAR(turn("speed/pointer"), 135 - 270 * truck.KMh / truck._vehicleTorque.maxVelocityKMh,
              3);
  // Full is at -67.5 and empty at 67.5. With a quarter left, three quarters of those 135 degrees,
  // 101.25, have gone by, and the needle is at 33.75.
  EXPECT_NEAR(turn("fuel/pointer"), -67.5f + 101.25f, 1);
  // The dashboard's dial reads 150 km/h at 240 degrees.
  EXPECT_NEAR(turn("SpeedNeedle"), -240 * truck.KMh / 150, 3);
  EXPECT_EQ(LayoutFaults(player.engine), "");

  player.Tap("nextVehicle");
  player.Wait(0.5f);
  EXPECT_FALSE(Part<Text>("Gauges/background/kmhText").Running());
  EXPECT_EQ(player.Widgets().at("kmhText"), "0 km/h");
}

TEST_F(Effects, TheHelpShowsAtTheWheelAndSwitchesToNight) {
  EXPECT_EQ(player.Get<Text>("Background/Lights").text, "Luzes L J K · alerta H · setas Q E");
  EXPECT_EQ(player.Get<Text>("Background/IncreasedGear").text, "Subir marcha: Shift");
  const Environment& air = player.engine.graphics.environment;
  // `air` is a reference and follows the change to night, so the daytime values have to be copied
  // first.
  const Environment day = air;
  player.Tap("DayNightButton");
  EXPECT_TRUE(player.Get<Light>("Sun").intensity == 0 && air.sky == Sky::Night());
  EXPECT_TRUE(player.Get<Light>("StreetLamp").Enabled() && player.Find("lightsOn").Active());
  player.Tap("DayNightButton");
  EXPECT_TRUE(air.ambient == day.ambient && air.fog.color == day.fog.color && air.sky == day.sky);

  player.Press(Key::T);
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("DayNightButton") || player.Sees("ControlText"));
}

TEST_F(Effects, NothingIsAllocatedWithEverythingGoing) {
  truck.vehicleLife = 20;
  for (const Key key : {Key::L, Key::H, Key::J, Key::K}) player.Press(key);
  player.Place("Dirt", 30);
  player.SetKey(Key::W, true);
  player.SetKey(Key::D, true);
  player.Wait(3);
  size_t allocations = 0;
  for (int frame = 0; frame < 120; ++frame) {
    player.Frame();
    const size_t before = AllocationCount();
    // Runs the controller's two steps once more, after the frame, so that allocations elsewhere in
    // the engine are left out. The 3 s before this let buffers fill.
    truck.OnFrame();
    truck.OnAfterFrame();
    allocations += AllocationCount() - before;
  }
  EXPECT_EQ(allocations, 0);
}

TEST(SkidTrail, NeverJoinsAcrossABreakOrTheEndOfItsRing) {
  Engine engine;
  auto& renderer = engine.scene.Add("Marks").Add<MeshRenderer>();
  SkidTrail trail(renderer, 20);
  const MeshData& mesh = renderer.mesh()->data();
  float area = 0;
  for (int step = 0; step < 57; ++step) {
    if (step == 23) trail.Break();
    // After the break z jumps from 22 to 123. A strip joined across it would add 101 to the area,
    // where a normal step of 1 by 1 adds 1.
    const float z = step < 23 ? step : step + 100;
    trail.Extend({{1, 0, z}}, {{0, 0, z}}, 0.01f);
    area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
      // Half the cross product is a triangle's area. Triangles folded to nothing add nothing, so
      // the sum covers what can be seen.
      area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    ASSERT_LE(area, 8) << step;
  }
  // The 34 steps since the break have gone round the ring of 20 and the trail has its full area
  // again, with no joint from its end to its start.
  EXPECT_EQ(area, 8);
}

}  // namespace
}  // namespace boleia
