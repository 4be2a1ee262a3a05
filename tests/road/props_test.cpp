// The small components, each in a scene of its own.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "road/ambient.h"
#include "road/ambient_zones.h"
#include "road/figures.h"
#include "road/gates.h"
#include "road/people.h"
#include "road/rotate.h"

namespace boleia {
namespace {

struct Props : testing::Test {
  static constexpr Vec3 kAway{0, 0, 100};
  // Out of sight there of what is drawn to 10 m, from a camera at the origin; in sight from
  // halfway.
  static constexpr Vec3 kFar{0, 0, 60};

  Engine engine;
  Scene& scene = engine.scene;

  Object& AddCamera() {
    Object& camera = scene.Add("Camera");
    camera.Add<Camera>();
    return camera;
  }
  // A renderer with a short draw distance, for components that save work while nobody can see
  // them.
  Object& DrawnTo10m(const char* name, Vec3 at) {
    Object& thing = scene.Add(name, at);
    thing.Add<MeshRenderer>().SetDrawDistance(10);
    return thing;
  }
  template <class T>
  T& Zone() {
    Object& zone = scene.Add("Zone");
    // A trigger 4 m wide around the origin, so a visitor enters it at {} and is well outside at
    // kAway.
    zone.Add<BoxCollider>(Vec3(4)).SetTrigger(true);
    return zone.Add<T>();
  }
  Object& Visitor(const char* tag) {
    Object& visitor = scene.Add("Visitor", kAway);
    visitor.tag = tag;
    visitor.Add<BoxCollider>();
    // One short run while still outside, so that the first Move counts as an entry.
    engine.Run(0.1f);
    return visitor;
  }
  void Move(Object& visitor, Vec3 to, float seconds = 0.1f) {
    // The visitor jumps without passing through the space between; the zone notices during the run
    // that follows.
    visitor.SetPosition(to);
    engine.Run(seconds);
  }
};

TEST_F(Props, AWalkerLoopsOrVanishesAndWithNoPointsStandsStill) {
  const auto walker = [&](bool loops, int first) -> Object& {
    Passageiro& walk = scene.Add("Walker").Add<Passageiro>();
    for (float z : {1, 2, 10}) walk.locais.push_back(scene.Add("Point", kForward * z));
    walk.reiniciarSequencia = loops;
    walk.destinoInicial = first;
    return walk.object();
  };
  // Index 5 lies beyond the three points, yet this walker has to finish at the last one, z 10, and
  // switch off. The looping one is by then about halfway to it.
  const Object &once = walker(false, 5), &looping = walker(true, 0);
  scene.Add("Lost").Add<Passageiro>();
  engine.Run(1.5f);
  EXPECT_FALSE(once.Active());
  EXPECT_NEAR(once.Position().z, 10, 0.1f);
  EXPECT_NEAR(looping.Position().z, 5, 0.5f);
}

// Far out of sight a walker strides, and is where it would have been when it comes into view.
TEST_F(Props, AWalkerOutOfSightKeepsUpAndWalksEveryFrameOnceNear) {
  Object& camera = AddCamera();
  const auto walker = [&](Vec3 at) -> Passageiro& {
    Object& figure = DrawnTo10m("Walker", at);
    Gait& gait = figure.Add<Gait>();
    gait.figure = *figure.Get<MeshRenderer>();
    gait.poses = {nullptr};
    Passageiro& walk = figure.Add<Passageiro>();
    // A square path of 12 m, which takes 6 seconds at 2 m a second. The 7 seconds below therefore
    // take in a whole lap and a corner, so catching up can't be a straight line.
    for (Vec3 corner : {Vec3(0, 0, 3), Vec3(3, 0, 3), Vec3(3, 0, 0), Vec3(0, 0, 0)}) {
      walk.locais.push_back(scene.Add("Point", at + corner));
    }
    walk.velocidade = 2;
    walk.reiniciarSequencia = true;
    return walk;
  };
  const Object &near = walker({}).object(), &far = walker(kFar).object();
  const Gait& farGait = *far.Get<Gait>();
  engine.Run(7);
  int moves = 0;
  for (int frame = 0; frame < 16; ++frame) {
    const Vec3 before = far.Position();
    engine.Run(1 / 60.0f);
    // Counts the frames with a change of place: 2 in 16 means one stride every 8 frames.
    moves += far.Position() != before;
  }
  EXPECT_EQ(moves, 2);
  EXPECT_FALSE(farGait.Enabled());

  camera.SetPosition(kFar / 2.0f);
  for (int frame = 0; frame < 3; ++frame) {
    engine.Run(1 / 60.0f);
    EXPECT_TRUE(farGait.Enabled());
    // Taking away the starting point puts both walkers on the same path, where they must agree
    // within 0.15 m from the first frame in view.
    EXPECT_NEAR(Distance(far.Position() - kFar, near.Position()), 0, 0.15f);
  }
}

TEST_F(Props, ASpinnerOutOfSightRestsAndTurnsAllItOwesOnceNear) {
  Object& camera = AddCamera();
  const auto spinner = [&](Vec3 at) -> Object& {
    Object& badge = DrawnTo10m("Badge", at);
    badge.Add<Rotate>();
    return badge;
  };
  const Object &near = spinner({}), &far = spinner(kFar);
  engine.Run(9);
  // The identity rotation: it hasn't turned at all in 9 seconds.
  EXPECT_EQ(far.Rotation(), Quat(1, 0, 0, 0));
  camera.SetPosition(kFar / 2.0f);
  // A single frame has to bring all the turning it missed.
  engine.Run(1 / 60.0f);
  EXPECT_NEAR(far.WorldEuler().z, near.WorldEuler().z, 0.01f);
  EXPECT_NEAR(near.WorldEuler().z, 90.8f, 0.1f);
}

TEST_F(Props, ASlidingDoorWaitsForTheLastToLeaveButABoomForTheFirst) {
  PortaAuto& door = Zone<PortaAuto>();
  door.porta1 = scene.Add("Door");
  door.posAberto1 = scene.Add("Open", kRight);
  // Both components sit on the same trigger, so they see the same two visitors come and go.
  Cancelas& boom = door.object().Add<Cancelas>();
  boom.CancelaMap = scene.Add("Boom");
  boom.ValorRotacionaAbre = 80;
  Object &first = Visitor("Player"), &second = Visitor("Player");
  Move(first, {});
  Move(second, {});
  EXPECT_NEAR(boom.CancelaMap->WorldEuler().z, 80, 0.1f);
  // The second visitor is still inside: the boom comes down all the same, while the door stays
  // open.
  Move(first, kAway, 3);
  EXPECT_NEAR(door.porta1->Position().x, 1, 0.01f);
  EXPECT_NEAR(boom.CancelaMap->WorldEuler().z, 0, 0.1f);
  Move(second, kAway, 3);
  EXPECT_NEAR(door.porta1->Position().x, 0, 0.01f);
}

TEST_F(Props, ATeleporterThatServesOnceIgnoresTheNextAndGoes) {
  // A Ref, as it turns empty once the teleporter is destroyed, which the last check asks for.
  const Ref<Teleporte> teleporter = Zone<Teleporte>();
  teleporter->object().Add<AudioSource>();
  teleporter->destinos = {scene.Add("There", kRight * 50.0f)};
  teleporter->destruirAoColidir = true;
  Object &first = Visitor(""), &second = Visitor("");
  Move(first, {});
  // Enters after the first has been served and stays where it is; the long run gives the
  // teleporter time to go.
  Move(second, {}, 5.1f);
  EXPECT_EQ(first.Position().x, 50);
  EXPECT_EQ(second.Position().x, 0);
  EXPECT_FALSE(teleporter);
}

TEST_F(Props, AMapLightFadesInForItsOwnTagAndGoesOutAgain) {
  Light& light = scene.Add("Light").Add<Light>();
  light.intensity = 0;
  Zone<LuzesMapa>().Luz = light;
  // Another tag stays inside for a whole second without lighting it.
  Move(Visitor("Player"), {}, 1);
  EXPECT_FALSE(light.Running());
  Object& feeler = Visitor("LuzMapa");
  Move(feeler, {}, 5);
  EXPECT_NEAR(light.intensity, 2, 0.05f);
  EXPECT_TRUE(light.Running());
  // The light is switched off altogether after fading, not left running at zero.
  Move(feeler, kAway, 4);
  EXPECT_FALSE(light.Running());
}

TEST_F(Props, AFlipbookKeepsToTheClockOnItsOwnMaterialAndMayBeEmpty) {
  const auto shared = MakeMaterial();
  const auto add = [&]() -> TextureVideo& {
    Object& screen = scene.Add("Screen");
    screen.Add<MeshRenderer>(nullptr, shared);
    return screen.Add<TextureVideo>();
  };
  // A screen without frames runs for 12 seconds, which a division by the number of frames would
  // not survive.
  add();
  engine.Run(12);
  TextureVideo& video = add();
  for (int i = 0; i < 4; ++i) video.frames.push_back(MakeTexture({1, 1}));
  engine.Run(0.34f);
  EXPECT_EQ(video.object().Require<MeshRenderer>().material->texture, video.frames[3]);
  // The texture went to the renderer's own material, so other users of the shared one are not
  // changed.
  EXPECT_FALSE(shared->texture);
}

}  // namespace
}  // namespace boleia
