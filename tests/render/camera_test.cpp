/*
 * Renders small scenes through the whole engine and compares single pixels with the colours that
 * should be there. Studio's camera stands at the origin with a 90 degree view, so at depth d it
 * sees d metres to each side, and squares can be placed by simple arithmetic. At turns a world
 * point into a pixel of the last shot, so a test changes the scene or the quality, shoots again,
 * and then looks.
 */
#include "engine/render/lamp_glow.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "render/studio.h"

namespace boleia {
namespace {

using Cameras = Studio;

TEST_F(Cameras, DrawOnlyWhatIsInViewInRangeAndOnTheirLayers) {
  AddSquare({0, 0, -5}, 1, {});
  AddSquare({50, 0, 5}, 1, {});
  AddSquare({0, 0, 5}, 1, {}).object().layer = 8;
  AddSquare({0, 0, 8}, 1, {}).SetDrawDistance(7);
  AddSquare({0, 0, 10}, 4, {.color = kRed}).SetVisibleRange(0, 20);
  AddSquare({0, 0, 10}, 4, {.color = kGreen}).SetVisibleRange(20, kInfinity);
  // At 900 m, half a metre covers about 0.04 of a pixel, too little to be drawn.
  AddSquare({0, 0, 900}, 0.5f, {});
  camera.layers = ~LayerBit(8);
  EXPECT_THAT(ShootCentre(), Is(kRed));
  EXPECT_EQ(graphics.Stats().drawCalls, 2);  // the square, and the view onto the screen
  EXPECT_EQ(graphics.Stats().triangles, 4);
  // Scales the visible ranges: the change at 20 m moves to 8, so the square at 10 m is now the
  // green one.
  graphics.quality.detailDistance = 0.4f;
  EXPECT_THAT(ShootCentre(), Is(kGreen));
}

TEST_F(Cameras, ATransparentThingFadesOutBeforeItsDrawDistanceAndAnOpaqueOneDoesNot) {
  AddSquare({0, 0, 30}, 80, {.color = kBlue});
  MeshRenderer& front = AddSquare({}, 40, {.shader = Shader::UnlitTransparent, .color = kRed});
  front.SetDrawDistance(10, 4);
  // How far, and how much of the red shows.
  for (const auto& [distance, red] :
       {std::pair(5.0f, 1.0f), {7, 0.75f}, {8, 0.5f}, {9.9f, 0.025f}}) {
    front.object().SetPosition({0, 0, distance});
    // The fade takes up the last 4 of 10 m: at 7 m, (10 - 7) / 4 = 0.75 of the red is left.
    EXPECT_THAT(ShootCentre(), Is(Lerp(kBlue, kRed, red))) << distance;
  }
  graphics.quality.detailDistance = 2;
  front.object().SetPosition({0, 0, 18});
  // Both distances have doubled, to a fade of 8 m that ends at 20: (20 - 18) / 8 = 0.25.
  EXPECT_THAT(ShootCentre(), Is(Lerp(kBlue, kRed, 0.25f)));
  front.material->shader = Shader::Unlit;
  EXPECT_THAT(ShootCentre(), Is(kRed));
}

TEST_F(Cameras, AnInsetKeepsToItsViewportWhateverTheViewsSize) {
  AddSquare({0, 0, 5}, 20, {.color = kRed});
  Camera& inset = AddCamera();
  inset.depth = 1;
  inset.layers = 0;
  inset.background = kGreen;
  inset.viewport = {{0.5f, 0.5f}, {0.5f, 0.5f}};
  for (const auto& [size, samples] : {std::pair(128, 0), {40, 0}, {40, 8}, {500, 2}}) {
    graphics.viewSize = Size(size);
    graphics.quality.antialiasing = samples;
    Shoot();
    // This point falls in the middle of the upper right quarter, which the inset covers; the next
    // one falls in the lower right.
    EXPECT_THAT(At({1, 1, 2}), Is(kGreen)) << size;
    EXPECT_THAT(At({1, -1, 2}), Is(kRed)) << size;
  }
}

TEST_F(Cameras, SlantedEdgesAreSoftenedOnlyWhenAsked) {
  AddSquare({0, 0, 5}, 4, {}).object().Rotate({0, 0, 20});
  for (const auto& [smooth, samples] : {std::pair(false, 0), {true, 0}, {false, 4}}) {
    graphics.quality.smoothEdges = smooth;
    graphics.quality.antialiasing = samples;
    Shoot();
    // White on black leaves only 0 and 255, so other values are blended edge pixels.
    const auto grey = std::ranges::count_if(shot.pixels, [](Rgba p) { return p.g % 255 != 0; });
    EXPECT_EQ(grey > 50, smooth || samples > 0) << grey;
  }
}

TEST_F(Cameras, ATargetShowsTheSameFrameUpright) {
  AddSquare({100, 2, 5}, 4, {.color = kRed});
  Camera& map = AddCamera();
  map.object().SetPosition({100, 0, 0});
  map.orthographic = true;
  map.background = kBlue;
  map.target = std::make_shared<RenderTexture>(Size(32));
  // Drawn only every third frame, yet the very first shot must already show it.
  map.frameInterval = 3;
  AddSquare({0, 0, 5}, 10, {.shader = Shader::Unlit, .texture = map.target});
  Shoot();
  EXPECT_THAT(At({0, 2, 5}), Is(kRed));
  EXPECT_THAT(At({0, -2, 5}), Is(kBlue));
}

TEST_F(Cameras, AMirrorShowsWhatIsBehindTheEyeAndNotWhatIsBehindItself) {
  AddSquare({2, 0, -1}, 3, {.color = kRed}).object().Rotate({0, 180, 0});
  AddSquare({0, 0, 7}, 30, {.color = kGreen, .twoSided = true});
  Camera& reflection = AddCamera();
  // Keeps it from being drawn by itself; it renders when the mirror is about to be drawn.
  reflection.SetEnabled(false);
  reflection.background = kBlue;
  reflection.target = std::make_shared<RenderTexture>(Size(64));
  // Mirrors the eye in the plane z = 5, which takes it from z = 0 to 10 and flips its depth. That
  // flip also reverses the winding of triangles, hence invertCulling.
  reflection.customView = Pose{{0, 0, 10}}.Matrix({1, 1, -1});
  // Cuts away what is nearer than 5.1 m to the mirrored eye, that is, beyond z = 4.9: the mirror
  // and the green square behind it.
  reflection.customProjection = camera.ObliqueProjection({0, 0, 1, -5.1f});
  reflection.invertCulling = true;
  AddSquare({0, 0, 5}, 8, {.shader = Shader::Mirror, .reflectionTexture = reflection.target})
      .willRender.Add([&](Camera& seer) {
        if (&seer == &camera) reflection.Render();
      });
  Shoot();
  // The red square at z = -1 has its image at 10 + 1 = 11.
  EXPECT_THAT(At({2, 0, 11}), Is(kRed));
  EXPECT_THAT(At({-2, 0, 11}), Is(kBlue));
}

TEST_F(Cameras, TheSkyMeetsTheFogAndShowsTheSun) {
  camera.clear = Camera::Clear::Sky;
  graphics.environment.sky.cloudCover = 0;
  const Vec3 toSun = -AddSun(engine.scene).object().Forward();
  camera.object().LookAt({toSun.x, 0.3f, toSun.z});
  Shoot();
  EXPECT_THAT(At({toSun.x, -0.02f, toSun.z}), Is(graphics.environment.fog.color));
  EXPECT_THAT(At(toSun), Is(kWhite));
}

TEST_F(Cameras, SeeLinesGlowsAndParticles) {
  LineRenderer& line = engine.scene.Add("Line").Add<LineRenderer>();
  line.color = kGreen;
  line.cornerVertices = 2;
  line.SetPositions(std::vector<Vec3>{{-4, 3, 5}, {4, 3, 5}, {4, 0, 5}});
  engine.scene.Add("Glow", {-3, -3, 5}).Add<LampGlow>(kRed, 2.0f);
  ParticleSystem& smoke =
      engine.scene.Add("Smoke", {0, 0, 5})
          .Add<ParticleSystem>(
              ParticleSettings{.lifetime = 1, .startColor = kBlue, .variation = 0, .coneAngle = 0});
  engine.Run(3);
  EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
  EXPECT_GT(ShootCentre().b, 0.7f);
  EXPECT_THAT(At({0, 3, 5}), Is(kGreen));
  // Past the end of both segments, so only the rounded corner covers it.
  EXPECT_THAT(At({4.25f, 3.2f, 5}), Is(kGreen));
  EXPECT_GT(At({-3, -3, 5}).r, 0.7f);
  smoke.Stop();
  // Longer than the lifetime of 1 s, so the last particles are gone.
  engine.Run(1.1f);
  EXPECT_THAT(ShootCentre(), Is(kBlack));
}

}  // namespace
}  // namespace boleia
