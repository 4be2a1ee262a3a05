/*
 * Checks when shaders are compiled: all in the first frame normally, or spread over several while
 * an active StillScreen is in the scene. The fixture sets up a visible red square and switched-off
 * ones whose shaders may be needed later. Tests shoot frame by frame, asking WarmedUp after a shot
 * and comparing what the picture still lacks with what it shows once warm. The number of shots is
 * part of what is tested, so an extra one would change the result.
 */
#include "engine/render/lamp_glow.h"
#include "engine/render/light.h"
#include "engine/render/still_screen.h"
#include "render/studio.h"

namespace boleia {
namespace {

struct WarmUps : Studio {
  WarmUps() {
    AddSquare({0, 0, 5}, 4, {.color = kRed});
    for (const Shader shader : {Shader::Standard, Shader::Transparent, Shader::Additive}) {
      // They stand in front of the red square, so any that drew while switched off would spoil its
      // colour.
      hidden.push_back(&AddSquare({0, 0, 4}, 4, {.shader = shader, .color = kGreen}).object());
      hidden.back()->SetActive(false);
    }
  }

  // Frames until all is compiled, and the last one's centre.
  int ShootUntilWarm() {
    // The loop's first shot counts as frame 1. A result of 50 means that the limit was reached.
    int frames = 1;
    for (Shoot(); !graphics.WarmedUp() && frames < 50; ++frames) Shoot();
    return frames;
  }

  // Kept in the order of the shaders above, so back() is the additive square.
  std::vector<Object*> hidden;
};

TEST_F(WarmUps, TheFirstFrameCompilesAllThatTheSceneMayNeed) {
  EXPECT_EQ(ShootUntilWarm(), 1);
  graphics.SetQualityLevel(graphics.QualityLevel() + 1);
  EXPECT_EQ(ShootUntilWarm(), 1);
}

TEST_F(WarmUps, BehindAStillScreenTheRestFollowsFrameByFrameAndAtOnceWhenItGoes) {
  Object& screen = engine.scene.Add("Screen");
  screen.Add<StillScreen>();
  EXPECT_THAT(ShootCentre(), Is(kRed));
  EXPECT_FALSE(graphics.WarmedUp());
  const int frames = ShootUntilWarm();
  EXPECT_GT(frames, 2);
  EXPECT_LT(frames, 50);

  graphics.SetQualityLevel(graphics.QualityLevel() + 1);
  Shoot();
  EXPECT_FALSE(graphics.WarmedUp());
  screen.SetActive(false);
  Shoot();
  EXPECT_TRUE(graphics.WarmedUp());
  // Green added to the red behind it gives {1, 1, 0}, with its shader already compiled.
  hidden.back()->SetActive(true);
  EXPECT_THAT(ShootCentre(), Is(Color{1, 1, 0}));
}

// Smoothing is polish, which the first frame leaves out.
TEST_F(WarmUps, BehindAStillScreenEdgesAreSmoothedOnceTheirTurnComes) {
  // The tilt makes the edges cut through pixels, which straight edges might not do.
  AddSquare({0, 0, 3}, 2, {}).object().Rotate({0, 0, 20});
  graphics.quality.smoothEdges = true;
  // Without this, antialiasing would soften the edges too and hide whether smoothing ran.
  graphics.quality.antialiasing = 0;
  Object& screen = engine.scene.Add("Screen");
  screen.Add<StillScreen>();
  const auto softened = [&] {
    // White, red and black all have a green of 0 or 255, so any other value is a blended edge
    // pixel.
    return std::ranges::count_if(shot.pixels, [](Rgba p) { return p.g % 255 != 0; }) > 20;
  };
  Shoot();
  EXPECT_FALSE(softened());
  ShootUntilWarm();
  EXPECT_TRUE(softened());
  const Picture warm = shot;
  screen.SetActive(false);
  Shoot();
  EXPECT_TRUE(shot.pixels == warm.pixels);
}

// Such as a brake light, which would otherwise have the frame after the first compile for it.
TEST_F(WarmUps, ALampThatComesOnBehindAStillScreenWaitsForTheNextCompilingFrame) {
  graphics.environment.ambient = kBlack;
  engine.scene.Add("Screen").Add<StillScreen>();
  Object& lamp = engine.scene.Add("Lamp");
  lamp.Add<Light>(LightType::Spot).range = 20;
  lamp.SetActive(false);
  EXPECT_THAT(ShootCentre(), Is(kBlack));
  lamp.SetActive(true);
  // The first shot with the lamp on still leaves its light out; the next one shows it, while other
  // shaders are still waiting.
  EXPECT_THAT(ShootCentre(), Is(kBlack));
  EXPECT_GT(ShootCentre().r, 0.4f);
  EXPECT_FALSE(graphics.WarmedUp());
}

TEST_F(WarmUps, AHaloThatComesOnBehindAStillScreenWaitsLikeItsLight) {
  engine.scene.Add("Screen").Add<StillScreen>();
  Object& glow = engine.scene.Add("Glow", {0, 0, 3});
  // The blue halo hangs in front of the red square, so blue at the centre can come only from it.
  glow.Add<LampGlow>(kBlue, 2.0f);
  glow.SetActive(false);
  EXPECT_THAT(ShootCentre(), Is(kRed));
  glow.SetActive(true);
  EXPECT_THAT(ShootCentre(), Is(kRed));
  EXPECT_GT(ShootCentre().b, 0.4f);
}

TEST_F(WarmUps, AShadowBehindAStillScreenWaitsForTheWarmUpToCompileIt) {
  Object& screen = engine.scene.Add("Screen");
  screen.Add<StillScreen>();
  AddSquare({0, 0, 3}, 2, {.shader = Shader::UnlitTransparent, .color = kBlack.WithAlpha(0.5f)});
  EXPECT_THAT(ShootCentre(), Is(kRed));
  ShootUntilWarm();
  // Half-black over red gives {0.5, 0, 0}, where the first frame showed the red untouched.
  EXPECT_THAT(At({0, 0, 3}), Is(Color{0.5f, 0, 0}));
  const Picture warm = shot;
  screen.SetActive(false);
  Shoot();
  EXPECT_TRUE(shot.pixels == warm.pixels);
}

}  // namespace
}  // namespace boleia
