/*
 * Plays whole scenes through taps, keys and fingers, then checks the layout, cameras, money and
 * moving parts of the cab. Driver brings a scene to the point where the truck can be driven and
 * offers the helpers the tests share. Many steps depend on the ones before, since a button can be
 * tapped only once its panel is open. Waits are simulated time, and stand for loading, cooldowns
 * and smoothing.
 */
#include <gtest/gtest.h>

#include "cab/hands.h"
#include "cab/touch_cameras.h"
#include "cab/vehicle_funcoes.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "play/player.h"
#include "support/layout_check.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

struct Driver : Player {
  explicit Driver(const char* scene = "drive-1", bool touch = false)
      : Player(scene, {.touchScreen = touch}) {
    Wait(0.5f);
    Tap("Lugares/Garagem");
    Wait(0.5f);
  }

  void TapAll(std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) Tap(widget);
    // One more frame lets the last tap take effect before the test looks.
    Frame();
  }
  // The names of the cameras that draw to the screen.
  std::string Views() {
    // Names are joined without a separator, so equality with one name also proves that no second
    // camera draws to the screen.
    std::string names;
    for (const Camera* camera : engine.scene.FindAll<Camera>()) {
      if (camera->Running() && !camera->target) names += camera->object().name;
    }
    return names;
  }

  // Bound after the base class has loaded the scene and before the constructor's body taps, so the
  // truck must already exist by then.
  ZorvVehicleController& truck = *Vehicle();
  Vehicle_Funcoes& cab = truck.object().Require<Vehicle_Funcoes>();
};

TEST(Hud, FitsEveryScreenWithEveryControlAndPanel) {
  Driver p;
  using enum ZorvSceneController::ControlType;
  for (const auto type :
       {mobileJoystick, mobileButton, mobileAcelerometer, windows, mobileVolant}) {
    p.engine.scene.Find<ZorvSceneController>()->selectControls = type;
    // One tap for each camera goes once round the views under this control type.
    for (size_t view = 0; view < p.cab.cameras.size(); ++view) {
      p.TapAll({"Cameraaa"});
      p.Wait(0.1f);
      EXPECT_EQ(LayoutFaults(p.engine), "") << p.Views();
    }
  }
  // clang-format off
  for (const char* button : {
      "AbreCabine", "DesativaGPSAtivaKM", "DesativaKMAtivaFPS", "DesativaFpsAtivaGps", "AbreVidro",
      "FechaVidro", "ArCondicionadoOFF", "ArCondicionadoON", "Radio", "AbreBanco", "Saldo",
      "VoltaSaldo", "Extrato", "VoltaExtrato", "Emprestimo", "VoltaEmprestimo", "Sair", "DiaeNoite",
      "MChuva", "MNoite", "MNoiteChuva", "MSol", "Fecha", "Guincho", "DesativaGuinho", "Pause",
      "AbreAjustes", "AbaJogo", "AbaRapidos", "High", "Ajustes/Panel/TitleBar/Fechar", "Continuar",
      "AbreCabine", "CamLivre", "OcultaSetas", "AtivaSetas", "LogoVolta", "AbreCabine", "Oculta",
      "Ativa", "AbreCabine", "AjusteRetrovisor", "FechaRetrovisor", "AbreCabine", "RegCamera",
      "DesativaRegulagem", "FechaAjusteCamera"}) {
    // clang-format on
    p.TapAll({button});
    // The buttons form one path, each reachable from the panels the earlier ones opened or closed,
    // so moving an entry can break those after it.
    EXPECT_EQ(LayoutFaults(p.engine), "") << "after " << button;
  }
  // The path has to end on the driving screen with the pause undone.
  EXPECT_TRUE(p.Sees("MiniMapa"));
  EXPECT_EQ(p.engine.time.scale, 1);
}

// The pause panel is a dialog, which the layout check looks at alone.
TEST(Hud, ThePauseNoticeIsClearOfTheBannerTheJobLineAndThePausePanel) {
  Driver p;
  p.TapAll({"Pause"});
  // Stops here if the notice is hidden, as comparing its box would then prove nothing.
  ASSERT_TRUE(p.Sees("Pausado"));
  const auto box = [&p](const char* name) { return p.Find(name).Require<UiRect>().ScreenBox(); };
  const Box2 notice = box("Pausado");
  for (const char* other : {"Banner/Faixa", "Configs/Panel", "FreteAtual"}) {
    EXPECT_TRUE(notice.Within(box(other)).Empty()) << other;
  }
}

TEST(Hud, OnlyTheHigherPresetsMakeWetAsphaltShine) {
  Driver p;
  // The reference is taken once, so a preset must alter this very material; a replacement would go
  // unseen.
  const Material& asphalt = *p.Get<Renderer>("World/Road").material;
  p.TapAll({"Pause", "AbreAjustes", "AbaRapidos", "Low"});
  EXPECT_FALSE(asphalt.shinesWhenWet);
  p.TapAll({"High"});
  EXPECT_TRUE(asphalt.shinesWhenWet);
}

TEST(Hud, OneViewShowsAndTheScreenFollowsTheDriver) {
  Driver p;
  // Five presses go round the five views and end on the chase camera.
  for (const char* view :
       {"CabCamera", "OrbitCamera", "WheelCamera", "CamConfig2", "ChaseCamera"}) {
    p.Press(Key::C);
    EXPECT_EQ(p.Views(), view);
  }
  p.TapAll({"AbreCabine", "CamLivre"});
  // The free camera is outside that round, so the key must leave it in place.
  p.Press(Key::C);
  EXPECT_EQ(p.Views(), "CameraLivre");
  EXPECT_FALSE(p.Sees("MiniMapa"));

  p.Press(Key::T);
  p.Press(Key::T);  // too soon, and refused
  // On foot the key changes no view either. The walker's camera also shows that the second T did
  // not put the driver back.
  p.Press(Key::C);
  EXPECT_EQ(p.Views(), "Camera");
  EXPECT_FALSE(p.Sees("Guincho"));
  EXPECT_TRUE(p.Sees("Configuracao") && p.Sees("MiniMapa"));
  // Waits out the delay that refused the second T.
  p.Wait(1);
  p.Press(Key::T);
  EXPECT_EQ(p.Views(), "ChaseCamera");
  EXPECT_TRUE(p.Sees("Guincho") && !p.Sees("Configuracao"));

  p.Wait(1);
  p.Press(Key::T);
  Object& walker = *p.engine.scene.Find<ZorvSceneController>()->player;
  // Moves the walker into the entrance, which hands the main camera to Camera1; the button then
  // passes it to Banco.
  walker.SetPosition(p.Find("Entrada1").Position());
  p.Wait(0.3f);
  EXPECT_EQ(p.engine.graphics.MainCamera()->object().name, "Camera1");
  p.TapAll({"DesativaCAM"});
  EXPECT_EQ(p.engine.graphics.MainCamera()->object().name, "Banco");
  // Nine metres up is clear of the entrance, so the walker's own camera must come back.
  walker.SetPosition(p.Find("Entrada1").Position() + kUp * 9.0f);
  p.Wait(0.2f);
  EXPECT_EQ(p.Views(), "Camera");
}

TEST(Hud, TowsChargeAsMarkedAndBringTheTrailer) {
  Driver p("drive-4");
  ASSERT_FALSE(p.cab.Carreta.empty());
  Object& trailer = *p.cab.Carreta.front();
  trailer.SetActive(true);
  ASSERT_TRUE(trailer.Active()) << trailer.Path();
  p.Wait(0.5f);
  for (const auto& [button, price] : {std::pair("Guinchar", 1500), {"GuincharVeiculoGRATIS", 0}}) {
    // Moves the truck away before each tow, or the second would start at the garage and prove
    // nothing.
    p.Place("CuboDesativa2", 30);
    const float before = p.Money();
    p.TapAll({"Guincho", button});
    EXPECT_TRUE(p.cab.TelaGuinchoCarregamento->Active());
    p.Wait(2);
    // The price is written out here rather than read from the game, so a changed charge fails the
    // test.
    EXPECT_EQ(p.Money(), before - price);
    EXPECT_LT(Distance(p.truck.object().Position(), p.cab.Garagem), 1);
    // The trailer gets a wider margin than the truck because it stands behind it.
    EXPECT_LT(Distance(trailer.Position(), p.cab.Garagem), 5);
    EXPECT_NEAR(DeltaAngle(YawOf(trailer.Forward()), Vehicle_Funcoes::kTowHeading), 0, 3);
  }
}

TEST(Hud, ADryTankIsOfferedFuelAndTheLimiterHolds) {
  Driver p;
  p.truck.currentFuelLiters = 0;
  p.Wait(1);
  EXPECT_TRUE(p.Sees("AbasteceEmergencia"));
  EXPECT_EQ(LayoutFaults(p.engine), "");
  // The offer is left unanswered and must go away by itself within 30 s.
  p.Wait(30);
  EXPECT_FALSE(p.Sees("AbasteceEmergencia"));
  p.TapAll({"Guincho", "PedirCombustivel"});
  EXPECT_NEAR(p.truck.currentFuelLiters, 10, 0.1f);
  // Asking for fuel brings up an advert, which has to be closed before the cab's buttons can be
  // used.
  p.Wait(8);
  p.TapAll({"FecharAnuncio", "AbreCabine"});

  int& limit = p.truck._vehicleTorque.maxVelocityKMh;
  limit = 25;
  // One tap is expected to lower the limit from 25 to 20, the speed that nine seconds of throttle
  // must then hold to within 3.
  p.TapAll({"LimitVel/Baixo"});
  p.HoldKey(Key::W, 9);
  EXPECT_NEAR(p.truck.KMh, 20, 3);
  limit = 0;
  p.HoldKey(Key::W, 5);
  EXPECT_LT(p.truck.KMh, 15);
  // With the limit at zero, the needle's direction must still hold no NaN or infinity.
  EXPECT_TRUE(IsFinite(p.Find("Truck/Body/Needles/SpeedNeedlePivot/SpeedNeedle").Up()));
}

TEST(Hud, TheGaugeAndTheMapAgreeOnTheSpeedAsItFalls) {
  Driver p;
  p.HoldKey(Key::W, 6);
  const Text& gauge = p.Get<Text>("kmhText");
  int changes = 0, disagreements = 0;
  for (int frame = 0; frame < 240; ++frame) {
    const std::string shown = gauge.text;
    p.Frame();
    // Compares the two readouts just on frames where the gauge changes; on the rest, agreement
    // would say little.
    if (gauge.text == shown) continue;
    ++changes;
    disagreements += std::stoi(gauge.text) != std::stoi(p.cab.TextoVelocidade->text);
  }
  // Guards against a pass by default: if the gauge never moved, there would be no disagreements
  // either.
  EXPECT_GE(changes, 3);
  // Allows a single frame in which one readout is updated before the other.
  EXPECT_LE(disagreements, 1) << "of " << changes;
}

TEST(Cab, HeldButtonsMoveWhatTheyPointAt) {
  struct Case {
    const char* button;
    Vec3 moves, turns;  // in the object's own space; the second is where its line of sight goes
  };
  Driver p;
  const auto check = [&](const char* name, std::initializer_list<Case> cases) {
    const Object& object = p.Find(name);
    for (const auto& [button, moves, turns] : cases) {
      const Pose before = object.LocalPose();
      p.Hold(button, 0.3f);
      p.Frame();
      // Gives the change in the axes the object had before the press, so the expected directions
      // hold however it was standing.
      const Pose change = before.Inverted() * object.LocalPose();
      // The vector left blank adds nothing. For a move 0.03 is 3 cm; for a turn it is the sine of
      // the angle, about 1.7 degrees. The wrong direction gives a negative sum and fails.
      EXPECT_GT(Dot(change.position, moves) + Dot(change.rotation * kForward, turns), 0.03f)
          << button;
    }
  };
  p.TapAll({"AbreCabine", "RegCamera"});
  EXPECT_EQ(p.Views(), "CabCamera");
  // clang-format off
  check("CameraMotorista", {
      {"BancoLF", -kRight}, {"BancoRG", kRight}, {"BancoUP", kUp}, {"BancoDN", -kUp},
      {"BancoFoward", kForward}, {"BancoBk", -kForward}, {"BancoRotateUP", {}, kRight},
      {"BancoRotateDN", {}, -kRight}, {"BancoRotateRG", {}, -kUp}, {"BancoRotateLF", {}, kUp}});
  // Picks the right mirror first, as the same four buttons serve whichever is selected.
  p.TapAll({"AbreCabine", "AjusteRetrovisor", "VoidSelecionarEspelhoDireito"});
  check("Truck/Body/MirrorCameras/RightMirrorCamera", {
      {"RegularRetrovisorUP", {}, kUp}, {"RegularRetrovisorDN", {}, -kUp},
      {"RegularRetrovisorLeft", {}, -kRight}, {"RegularRetrovisorRight", {}, kRight}});
  p.TapAll({"AbreCabine", "CamLivre"});
  check("CameraLivre", {
      {"ControlesLivres/Cima", kForward}, {"ControlesLivres/Baixo", -kForward}, {"Sobe", kUp},
      {"Desce", -kUp}, {"ControlesLivres/Esquerda", -kRight}, {"ControlesLivres/Direita", kRight}});
  // clang-format on
}

TEST(Cab, TheSmallSwitchesDoWhatTheySay) {
  Driver p;
  // Takes the state as a function so that it can be read afresh on both sides of the tap.
  const auto flips = [&](const char* button, auto state) {
    const auto before = state();
    p.TapAll({button});
    EXPECT_NE(state(), before) << button;
  };
  p.Find("Truck/Body/Lameiro").SetActive(true);
  p.TapAll({"AbreCabine"});
  for (const char* button : {"AumentaScale", "DiminuiaScale"}) {
    flips(button, [&] { return p.Find("Truck/Body/Lameiro").LocalScale().y; });
  }
  p.TapAll({"RegCamera"});
  flips("AtivaRot", [&] { return p.Get<CameraInt>("CameraInt").AutoRotation; });
  flips("MaoVolante", [&] { return p.Find("internalPlayerMesh/Driver").Active(); });
  flips("AtivaRegulagemBanco", [&] { return p.Sees("BancoUP"); });
  p.TapAll({"AbreCabine", "AjusteRetrovisor"});
  flips("AtivaRegulagemEspelhos", [&] { return p.Sees("RegularRetrovisorUP"); });

  p.TapAll({"AbreCabine", "CamLivre"});
  p.Slide("FOV", 1);
  EXPECT_NEAR(p.engine.graphics.MainCamera()->fieldOfView, 100, 1);
  p.TapAll({"LogoVolta", "Pause", "AbreAjustes", "AbaRapidos"});
  // Off comes before on because each tap must change something, and shadows start on.
  for (const char* button : {"DesativaSombra", "AtivaSombra"}) {
    flips(button, [&] { return p.Get<Light>("Sun").shadows; });
  }
  // Each preset must differ in level from the one before it, and the first from the level the game
  // starts with.
  for (const char* preset : {"VeryLow", "Low", "Medium", "High", "Ultra", "VeryUltra"}) {
    flips(preset, [&] { return p.engine.graphics.QualityLevel(); });
  }
}

TEST(Cab, OneFingerTurnsTheOrbitAndTwoZoomIt) {
  Driver p;
  // The last camera in the list is the one that fingers turn.
  p.cab.ShowCamera(static_cast<int>(p.cab.cameras.size()) - 1);
  const auto& orbit = p.Get<CamConfig2>("CamConfig2");
  const float yaw = orbit.object().WorldEuler().y, distance = orbit.distance;
  const auto touch = [&](int finger, float x) {
    p.Finger(finger, {x, 400});
    p.Frame();
  };
  // One finger drags 240 pixels for a turn of 10 degrees. The second then closes the gap from 300
  // to 200 pixels, which must add 0.7 to the distance and leave the turn alone.
  touch(1, 400);
  touch(1, 640);
  touch(2, 940);
  touch(2, 840);
  // Lets the smoothed movement settle before it is measured.
  p.Wait(3);
  EXPECT_NEAR(DeltaAngle(yaw, orbit.object().WorldEuler().y), 10, 0.5f);
  EXPECT_NEAR(orbit.distance, distance + 0.7f, 0.01f);
}

TEST(Cab, HandsStayOnTheRimAndMirrorsDrawOnlyFromTheSeat) {
  Driver p;
  const Camera& mirror = p.Get<Camera>("Truck/Body/MirrorCameras/LeftMirrorCamera");
  EXPECT_EQ(mirror.RendersAsked(), 0);
  p.Press(Key::C);
  p.Wait(1);
  // From the seat the mirror draws about 20 times a second, not once a frame.
  EXPECT_NEAR(mirror.RendersAsked(), 20, 2);

  Object& driver = p.Find("internalPlayerMesh/Driver");
  const HandsOnRim& rim = driver.Require<HandsOnRim>();
  for (const auto& [key, lock] : {std::pair(Key::D, 270), {Key::A, -270}}) {
    p.SetKey(key, true);
    float farthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
      p.Frame();
      for (const Arm& arm : driver.Require<Animator>().arms) {
        const Vec3 hand = rim.wheel->InverseTransformPoint(arm.hand->Position());
        // Distance from the rim's circle, in the wheel's own space with its axle along z: how far
        // the hand is off the radius, combined with how far it is off the plane. With a radius of
        // 0.2, a hand at (0.21, 0, 0.01) is about 0.014 away.
        farthest = std::max(farthest, Length(Vec2(Length(Vec2(hand)) - rim.radius, hand.z)));
      }
    }
    p.SetKey(key, false);
    EXPECT_NEAR(driver.Require<System_Mao>().steerangle, lock, 10);
    EXPECT_LT(farthest, 0.03f);
  }

  const Object& wiper = *p.cab.ObjLimpadores->clip.tracks.front().target;
  p.TapAll({"AbreCabine", "BLuzInterna", "Limpadores"});
  p.Wait(0.5f);
  p.TapAll({"Limpadores"});
  const Vec3 stopped = wiper.LocalEuler();
  p.Wait(0.3f);
  // DeltaAngle makes the angle signed, so 310 counts as -50. Past -40 the blade was caught in
  // mid-sweep, and it must stay exactly there.
  EXPECT_LT(DeltaAngle(0, stopped.z), -40);
  EXPECT_EQ(wiper.LocalEuler(), stopped);
  EXPECT_TRUE(p.cab.LuzInterna->Enabled());
}

// Of the middle of a mirror's glass, as the driver sees it: the share that is nearly black.
float DarkShareOf(Driver& p, const Object& glass) {
  for (int frame = 0; frame < 4; ++frame) p.engine.Draw();  // the mirror skips frames
  const Picture shot = p.engine.graphics.ReadScreen();
  const Camera& eye = *p.engine.graphics.MainCamera();
  const auto& corners = glass.Require<MeshRenderer>().mesh()->data().vertices;
  int dark = 0, all = 0;
  for (float u = 0.2f; u <= 0.8f; u += 0.1f) {
    for (float v = 0.2f; v <= 0.8f; v += 0.1f) {
      // Blends along two opposite edges by v and then between them by u, which keeps the samples
      // off the border of the glass.
      const Vec3 point = glm::mix(glm::mix(corners[0].position, corners[1].position, v),
                                  glm::mix(corners[3].position, corners[2].position, v), u);
      const Vec3 pixel = eye.WorldToScreen(glass.TransformPoint(point));
      const Rgba seen = shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
      // Judges by the brightest channel, so a deep but pure colour does not count as black.
      dark += std::max({seen.r, seen.g, seen.b}) < 25;
      // Counted rather than assumed, since rounding in the float steps decides whether the last
      // row is reached.
      ++all;
    }
  }
  return static_cast<float>(dark) / static_cast<float>(all);
}

// Into whatever stands about, at speed and turning, time after time.
void CrashAbout(Driver& p, int crashes) {
  // A fixed seed gives the same crashes on each run.
  Random random(11);
  const Vec3 home = p.truck.object().Position();
  for (int crash = 0; crash < crashes; ++crash) {
    const Vec3 at = home + Vec3(random.Range(-150, 150), 0, random.Range(-150, 150));
    const float yaw = random.Range(0, 360), kmh = random.Range(30, 100);
    const Key turn = random.Range(0, 1) < 0.5f ? Key::A : Key::D;
    try {
      p.Place(Pose{at, Euler(0, yaw, 0)}, kmh);
    } catch (const PlayError&) {
      // A spot where the truck cannot be placed is skipped but still uses up a turn, so crashes is
      // an upper limit. The random numbers are drawn beforehand, so a skip does not shift the
      // later ones.
      continue;
    }
    p.SetKey(Key::W, true);
    // Turns under throttle for 1.5 s, then runs straight on for another second.
    p.HoldKey(turn, 1.5f);
    p.Wait(1);
    p.SetKey(Key::W, false);
  }
}

TEST(Cab, AMirrorDentedInCrashesStillShowsTheRoadBehind) {
  Driver p;
  p.Drive("EmpBrLogis");
  p.Wait(1);
  p.TapAll({"ActBRLogistica"});
  p.Wait(2);
  p.TapAll({"Ferramentas/Aceitar"});
  p.Wait(1);
  // Goes to the driver's seat, as the mirrors do not draw for the outside views.
  p.Press(Key::C);
  p.Wait(0.5f);
  const Object& glass = p.Find("Truck/Body/LeftMirror");
  // Measured before the crashes too, so darkness found later can be put down to them.
  EXPECT_LT(DarkShareOf(p, glass), 0.1f);
  CrashAbout(p, 60);
  // Proves that the crashes did real damage; without it the last check could pass on an undented
  // mirror.
  ASSERT_LT(p.truck.LifeShare(), 0.5f);
  // The dents stay after the tow, and so must the view behind.
  p.TapAll({"Guincho", "GuincharVeiculoGRATIS"});
  p.Wait(3);
  EXPECT_LT(DarkShareOf(p, glass), 0.1f);
}

}  // namespace
}  // namespace boleia
