// The workshops, the mud and the trailer yard, played in the real world.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/picture_file.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "freight/job_board.h"
#include "map/map.h"
#include "play/player.h"
#include "play/temp_dir.h"
#include "road/prompt_zone.h"
#include "scenes/vehicles/body.h"
#include "scenes/vehicles/wheel_looks.h"
#include "support/http_server.h"
#include "support/layout_check.h"
#include "vehicle/vehicle_controller.h"
#include "workshop/oficina.h"

namespace boleia {
namespace {

// The save folder belongs to the fixture, so a second Start within a test finds what the first
// player saved. It is declared before the player and so outlives it.
struct Workshop : testing::Test {
  void Start(const std::string& scene) {
    player.emplace(scene,
                   EngineOptions{.saveDir = folder.path / "save", .picturesDir = folder.path});
    player->Tap("Lugares/Garagem");
  }
  void StopAt(const std::string& zone, float kmh = 0) {
    player->Place(zone, kmh);
    // The zone needs a moment of running time to notice the truck.
    player->Wait(0.1f);
  }
  void Enter(const std::string& scene) {
    Start(scene);
    StopAt("CuboDesativa");
    player->Tap("Sim");
    player->Wait(1);
  }
  void Taps(std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) player->Tap(widget);
  }
  Object& Truck() { return player->Find("Truck"); }
  Oficina& Shop() { return *player->engine.scene.Find<Oficina>(); }
  bool Fitted(Oficina::AccessoryId id) { return Shop().accessories[id].model->Active(); }
  // Of a point on the body, once it has settled.
  float HeightAt(float z) {
    player->Wait(2);
    // The point is carried through the truck's whole pose, so pitch counts too: a positive z
    // measures the front end and a negative one the rear.
    return Truck().TransformPoint(kForward * z).y;
  }

  TempDir folder;
  std::optional<Player> player;
};

TEST_F(Workshop, BothAreDrivenIntoAndOutOfAndAskAgainOnlyLater) {
  Start("drive-1");
  // The two workshops differ in the names of their widgets and in the heading that the truck has
  // on leaving.
  const struct {
    const char *site, *zone, *yes, *no, *leave;
    float heading;
  } branches[] = {{"Oficina1", "CuboDesativa", "Sim", "Não", "VoltarMenu", -90},
                  {"Oficina2", "CuboDesativa2", "Sim2", "Não2", "Oficina2", 0}};
  for (const auto& branch : branches) {
    SCOPED_TRACE(branch.site);
    const Pose gate = player->engine.Shared<Map>().FindSite(branch.site).entrance;
    // The offset and the half turn are in the gate's own frame, so one pose serves both sites.
    player->Place(gate * Pose{{-2, 0, 0}, Euler(0, 180, 0)});
    player->Drive(branch.zone);
    player->Tap(branch.yes);
    EXPECT_FALSE(player->Sees("kmhText") || player->Sees("MiniMapa") || player->Sees(branch.yes));
    EXPECT_FALSE(Shop().Chuva->Active());

    player->Tap(branch.leave);
    // The difference is taken round the circle, so 270 degrees matches -90.
    EXPECT_NEAR(DeltaAngle(YawOf(Truck().Forward()), branch.heading), 0, 1);
    EXPECT_TRUE(player->Sees("kmhText") && player->Sees("MiniMapa"));
    // Even after the full delay there is no new question, because the truck has not driven in
    // again since it left.
    player->Wait(Shop().TempoDaImagem + 1);
    EXPECT_FALSE(player->Sees(branch.yes));

    player->Drive(branch.zone);
    player->Tap(branch.no);
    // Stops a second short of the delay, where the question must still be held back. The wait
    // after it allows two seconds, so the question has to come within a second either side of
    // TempoDaImagem.
    player->Wait(Shop().TempoDaImagem - 1);
    EXPECT_FALSE(player->Sees(branch.yes));
    EXPECT_TRUE(player->WaitUntil([&] { return player->Sees(branch.yes); }, 2));
  }
}

TEST_F(Workshop, TheTruckStaysInItsBayWhateverItCameInWith) {
  Start("drive-1");
  // The key stays down through the whole test, so the truck enters at speed and under power, and
  // has to be held against both.
  player->SetKey(Key::W, true);
  StopAt("CuboDesativa", 30);
  player->Tap("Sim");
  player->Press(Key::T);
  player->Wait(5);
  // Checked first, since the key pressed inside must not have parted the player from the vehicle.
  ASSERT_TRUE(player->Vehicle());
  EXPECT_LT(Distance(Truck().Position(), Shop().branches[0].PosicaoRotação), 0.4f);
}

TEST_F(Workshop, ChoicesComeBackAfterARestartForThatVehicleAlone) {
  SavePng(Picture(64, 64), folder.path / "square.png");
  Enter("drive-1");
  // Measured before anything is changed, as the mark for the height after the restart.
  const float standard = HeightAt(0);
  EXPECT_EQ(LayoutFaults(player->engine), "");
  // The layout is checked while the panel is still open, with the choices made, and only then is
  // it left.
  const auto visit = [&](std::initializer_list<const char*> widgets, const char* back) {
    Taps(widgets);
    EXPECT_EQ(LayoutFaults(player->engine), "") << back;
    player->Tap(back);
  };
  player->Tap("EscolheuSuspensao");
  for (int i = 0; i < 6; ++i) Taps({"ErguerFrente", "ErguerTras"});  // past their stops
  visit({"SalvarSuspensao"}, "VoltarSuspensão");
  // Both deflectors are chosen, but only Defletor2 is fitted after the restart, so the later
  // choice displaces the earlier. Buzina is bought and then switched off, and must stay off.
  visit({"EscolheuAcessorios", "FoguinhoComprado", "DefletorComprado", "Defletor1Comprado",
         "BuzinaComprada", "BuzinaDesativado"},
        "VoltarAcessorios");
  visit({"EscolheuLuzes", "Verdee", "Fa_Azul", "SalvarFarol"}, "VoltarLuzes");
  EXPECT_EQ(Shop().LuzInterna->color, Shop().tints[Oficina::Verde].color);
  visit({"EscolheuPintura"}, "VoltarPintura");
  // The shader is looked at before and after the visit that follows, so that the change is seen to
  // come from its taps.
  EXPECT_NE(player->Get<Renderer>("Body/Paint").material->shader, Shader::Standard);
  visit({"EscolheuPintura", "AtivaReflexos", "PegarImagem", "square.png"}, "VoltarPintura");
  EXPECT_EQ(player->Get<Renderer>("Body/Paint").material->shader, Shader::Standard);

  // Enter builds a new player on the same saves, so from here on only what was stored can show.
  Enter("drive-1");
  // Both ends were raised alike, so the middle of the truck shows the full lift without any tilt.
  EXPECT_NEAR(HeightAt(0) - standard, 0.15f, 0.01f);
  EXPECT_TRUE(Fitted(Oficina::Foguinho) && Fitted(Oficina::Defletor2));
  EXPECT_FALSE(Fitted(Oficina::Buzina) || Fitted(Oficina::Defletor1));
  player->Tap("EscolheuAcessorios");
  EXPECT_TRUE(player->Sees("FoguinhoDesativado"));
  EXPECT_EQ(Shop().Projetor->color, Shop().tints[Oficina::Azul].color);
  EXPECT_TRUE(player->Find("LuzColor").Active());
  EXPECT_TRUE(player->Get<Renderer>("Body/Paint").material->texture);

  // Another scene with another vehicle, on the same saves: none of the first one's choices may
  // appear.
  Enter("drive-3");
  EXPECT_FALSE(Fitted(Oficina::Foguinho) || player->Find("LuzColor").Active());
  EXPECT_FALSE(player->Get<Renderer>("Body/Paint").material->texture);
}

TEST_F(Workshop, ADownloadedPictureIsCroppedToTheSideNotStretched) {
  SavePng(Picture(64, 32), folder.path / "skin.png");
  std::ifstream file(folder.path / "skin.png");
  const HttpServer server({{"/skin", {"200 OK", {std::istreambuf_iterator<char>(file), {}}}}});
  // Two kinds of vehicle, so that the crop has to follow each one's own skin aspect.
  for (const auto& [scene, kind] : {std::pair{"drive-1", "rigid"}, {"drive-17", "coach"}}) {
    Enter(scene);
    Taps({"EscolheuPintura", "inputText"});
    player->Type(server.Address("/skin"));
    player->Tap("skin");
    // The material is taken before the skin arrives, so the download has to change this one and
    // not put another in its place.
    const Material& paint = *player->Get<Renderer>("Body/Paint").material;
    ASSERT_TRUE(player->WaitUntil([&] { return paint.texture != nullptr; }, 25));
    // The picture is twice as wide as high, so the part shown has an aspect of 2 * x / y. For a
    // skin aspect of 4, a tiling of (1, 0.5) gives 2 * 1 / 0.5 = 4.
    EXPECT_NEAR(2 * paint.tiling.x / paint.tiling.y,
                LoadVehicleModel(player->engine, kind).skinAspect, 0.01f);
    // One side is used in full, so no more is cut away than the aspect asks for.
    EXPECT_EQ(std::max(paint.tiling.x, paint.tiling.y), 1);
  }
}

TEST_F(Workshop, EachSuspensionSliderRaisesItsEnd) {
  Enter("drive-1");
  player->Tap("EscolheuSuspensao");
  // Each end has two sliders, measured 2.5 ahead of the truck's origin or 2.5 behind it.
  for (const auto& [slider, z] : {std::pair{"EixoFrente", 2.5f},
                                  {"EscalaChassis", 2.5f},
                                  {"EixoTras", -2.5f},
                                  {"Escala", -2.5f}}) {
    // Measured afresh for each slider, because those before it stay at the top and their lift
    // remains.
    const float before = HeightAt(z);
    player->Slide(slider, 1);
    EXPECT_GT(HeightAt(z), before + 0.08f) << slider;
  }
  // The four sliders are still at their highest here, and the wheels must reach the ground even
  // so.
  player->Slide("suspensionValue", 0);
  player->Wait(1);
  EXPECT_EQ(player->Vehicle()->groundedWheels, 4);
}

TEST_F(Workshop, ItsSliderRaisesTheGatesAndLeavesTheTruck) {
  Enter("drive-1");
  const Vec3 truck = Truck().Position();
  for (const float open : {1.0f, 0.5f, 0.0f}) {
    // The height follows the slider in proportion: 1 gives 3.6, a half gives 1.8 and 0 gives 0.
    // One frame is enough.
    player->Slide("SliderDis", open);
    player->Frame();
    EXPECT_NEAR(player->Find("Portoes").Position().y, open * 3.6f, 0.01f);
  }
  // The gates have been up and down by now, so a truck that they pushed would have moved.
  EXPECT_LT(Distance(Truck().Position(), truck), 0.05f);
}

TEST_F(Workshop, MovedHornsTravelWithTheTruckAndCanBePutBackElsewhere) {
  Enter("drive-1");
  player->Tap("EscolheuAcessorios");
  // The lowest end of this slider puts the horns at -0.5 along z, as the check in the second
  // workshop shows.
  player->Slide("sliderX", 0);
  Taps({"VoltarAcessorios", "VoltarMenu"});
  // Without this wait the second workshop would not ask yet, and there would be no Sim2 to tap.
  player->Wait(Shop().TempoDaImagem);
  StopAt("CuboDesativa2");
  player->Tap("Sim2");
  player->Wait(1);
  player->Tap("EscolheuAcessorios");
  const Object& horns = player->Find("Buzina/Model");
  EXPECT_LT(Distance(horns.LocalPosition(), Vec3(0, 0, -0.5f)), 0.03f);
  // The reset is made in the other workshop, so it cannot lean on anything that the first one
  // remembers.
  player->Tap("ResetarPosicao");
  EXPECT_LT(Length(horns.LocalPosition()), 0.02f);
}

TEST_F(Workshop, FarmRoadsMuddyTheWheelsAndTheWashCleansThem) {
  Start("drive-1");
  const WheelLooks& looks = player->engine.Shared<WheelLooks>();
  // One material is followed by reference throughout, so mud and wash are seen as changes of its
  // texture.
  const Material& wheels = *player->Get<Renderer>("Truck/LeftWheel").material;
  for (const Road& road : player->engine.Shared<Map>().roads) {
    if (road.kind != RoadKind::Dirt) continue;
    // The wheels are washed before each road, so mud from the last one cannot pass for mud from
    // this one.
    StopAt("Limpa_Roda");
    ASSERT_EQ(wheels.texture, looks.clean);
    player->Place(road.centre.PoseAt(5, road.profile.LaneOffset(0)), 30);
    player->Wait(2);
    ASSERT_EQ(wheels.texture, looks.muddy) << road.name;
  }
  // The trailers' looks have muddied along with the truck's wheels, though no trailer was pulled.
  // Loading the scene again cleans them.
  EXPECT_EQ(looks.trailers->texture, looks.muddy);
  player->LoadScene("drive-1");
  player->Frame();
  EXPECT_EQ(looks.trailers->texture, looks.clean);
}

// The warm-up meets the wheels clean. A texture sampled otherwise would be a shader variant that it
// never rehearsed, compiled in the frame that the mud comes.
TEST_F(Workshop, MudOnTheWheelsIsSampledAsTheCleanWheelsThatTheWarmUpMeets) {
  Start("drive-1");
  const WheelLooks& looks = player->engine.Shared<WheelLooks>();
  // Gathers the options that must agree, so that one comparison covers them all.
  const auto sampling = [](const Texture& texture) {
    const TextureOptions& options = texture.options;
    return std::tuple(options.repeat, options.mipmaps, options.anisotropic);
  };
  EXPECT_EQ(sampling(*looks.muddy), sampling(*looks.clean));
  // Shows that a fresh start does put the clean texture on the wheels, without which the
  // comparison above would say little.
  EXPECT_EQ(player->Get<Renderer>("Truck/LeftWheel").material->texture, looks.clean);
}

TEST_F(Workshop, EachOfTheYardsTrailersIsHitchedPulledAndGivenBack) {
  Start("drive-2");
  const JobBoard& board = *player->engine.scene.Find<JobBoard>();
  for (const auto& [zone, button] : {std::pair{"CT", "Tora"}, {"CB", "Bau"}, {"CG", "BiTrem"}}) {
    SCOPED_TRACE(button);
    const Object& trailer = player->Find(std::string("Carreta") + button);
    // Noted before the trailer is hitched, as the place it must return to.
    const Vec3 bay = trailer.Position();
    player->Drive(zone);
    player->Tap(button);
    // The first company zone is closed for as long as one of the yard's trailers is out.
    EXPECT_FALSE(board.companyZones.front()->Enabled());
    // The drive to the workshop does the pulling: on arrival the trailer must still sit on the
    // hitch, and an up vector above 0.99 keeps it within about 8 degrees of upright.
    player->Drive("CuboDesativa");
    EXPECT_LT(Distance(trailer.Position(), player->Find("Truck/Pos_Articulado").Position()), 0.1f);
    EXPECT_GT(trailer.Up().y, 0.99f);
    // The truck stands in the workshop's zone but is not asked in while it has a trailer.
    EXPECT_FALSE(player->Sees("Sim"));

    const Vec3 stood = Truck().Position();
    player->Tap("DevolverCarreta");
    player->Wait(2);
    EXPECT_LT(Distance(trailer.Position(), bay), 0.3f);
    // The trailer goes back to its bay by itself; the truck must stay where it stood.
    EXPECT_LT(Distance(Truck().Position(), stood), 1);
    // The question appears without driving in again, and the company zone is open once more, as
    // the next trailer's turn needs.
    EXPECT_TRUE(player->Sees("Sim") && board.companyZones.front()->Enabled());
  }
}

}  // namespace
}  // namespace boleia
