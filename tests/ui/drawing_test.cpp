/*
 * Draws small interfaces and reads the screen back to compare pixels. Shot is the common step: it
 * takes in new objects, draws once and returns the picture. The tests check shapes at their edges,
 * or compare two whole pictures that must be identical.
 */
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/still_screen.h"
#include "engine/render/texture.h"
#include "ui/interface_fixture.h"

namespace boleia {
namespace {

constexpr Color kRed{1, 0, 0};

Picture Shot(Engine& engine) {
  engine.scene.AdmitNew();
  engine.Draw();
  return engine.graphics.ReadScreen();
}

TEST_F(Interface, ImagesAreCutFilledAndClipped) {
  // Boxes of 100 pixels side by side, so each shape has its own stretch of x.
  const auto square = [](float x) { return At(Corner::BottomLeft, {x, 0}, Vec2(100)); };
  AddDisc(canvas, "Map", square(0), kWhite).texture = MakeTexture(Picture(2, 2, kRed));
  // Filled to 0.3 of 100 from x = 100: pixel 129 is red and 130 is not.
  AddImage(canvas, "Bar", square(100), kRed).fillAmount = 0.3f;
  // Centred on (250, 50). (278, 78) is 40 out, on the ring's lit quarter; (222, 78) is as far out
  // on an unlit one, and (260, 60) is 14 out, in the hollow.
  Image& arc = AddDisc(canvas, "Arc", square(200), kRed, 20);
  arc.fill = Image::Fill::Radial;
  arc.fillAmount = 0.25f;
  Object& window = AddGroup(canvas, "Window", square(300));
  window.Require<UiRect>().clips = true;
  AddImage(window, "Spill", Stretched(-50), kRed);

  const Picture shot = Shot(engine);
  const std::pair<Size, Size> insideAndOutside[] = {
      {{50, 50}, {5, 95}},    {{129, 50}, {130, 50}}, {{278, 78}, {222, 78}},
      {{278, 78}, {260, 60}}, {{399, 99}, {400, 99}},
  };
  for (const auto& [in, out] : insideAndOutside) {
    EXPECT_EQ(shot.At(in.x, in.y), Rgba(kRed)) << in.x;
    EXPECT_EQ(shot.At(out.x, out.y), Rgba(kBlack)) << out.x;
  }
}

// Before the warm-up is done, a large plain shape is drawn on the glyph atlas's solid texel.
TEST_F(Interface, LargePlainShapesLookTheSameBeforeTheWarmUp) {
  engine.scene.Add("Screen").Add<StillScreen>();
  Object& hidden = engine.scene.Add("Hidden");
  hidden.Add<MeshRenderer>(MakeMesh({.vertices = {{}, {}, {}}, .indices = {0, 1, 2}}),
                           MakeMaterial());
  hidden.SetActive(false);
  AddImage(canvas, "Panel", At(Corner::BottomLeft, {10, 10}, {300, 200}),
           Color{0.2f, 0.5f, 0.9f, 0.7f});
  AddDisc(canvas, "Disc", At(Corner::BottomLeft, {320, 10}, Vec2(150)), kRed);

  const Picture cold = Shot(engine);
  // Were it warm already, the two pictures would be drawn the same way and prove nothing.
  EXPECT_FALSE(engine.graphics.WarmedUp());
  for (int frames = 0; !engine.graphics.WarmedUp() && frames < 20; ++frames) Shot(engine);
  ASSERT_TRUE(engine.graphics.WarmedUp());
  const Picture warm = Shot(engine);
  // Rules out two equal pictures in which the panel is missing.
  EXPECT_NE(warm.At(100, 100), Rgba(kBlack));
  EXPECT_TRUE(warm.pixels == cold.pixels);
}

TEST_F(Interface, LettersSurviveAFullAtlas) {
  engine.screen = {640, 360};
  Text& text = AddLabel(canvas, "Text", "Pedágio à frente", {}, LabelStyle::Title);
  const Picture before = Shot(engine);
  const float size = text.size;
  // Keeps the text from shrinking to fit, so each of the 20 sizes below asks for new large
  // letters.
  text.minScale = 1;
  for (text.size = 600; text.size < 640; text.size += 2) engine.Draw();
  text.size = size;
  // Makes sure the first picture had letters in it to lose.
  EXPECT_GT(std::ranges::count(before.pixels, Rgba(kWhite)), 50);
  EXPECT_TRUE(Shot(engine).pixels == before.pixels);
}

}  // namespace
}  // namespace boleia
