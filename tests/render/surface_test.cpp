/*
 * Renders small scenes, mostly of flat squares, and checks the colour of single points in the
 * shot, to pin down how materials, lights, fog, shadows and textures turn into colour. A test
 * builds its scene through the Studio fixture, shoots, then changes one material or setting and
 * shoots again. ShootCentre renders and gives the middle's colour, while At looks up a point after
 * a shot has been made, so a change needs a new shot before At can show it. Exact colours go
 * through Is; loose bounds stand where lighting has no round result.
 */
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/texture.h"
#include "render/studio.h"

namespace boleia {
namespace {

using Surfaces = Studio;

TEST_F(Surfaces, EachShaderCombinesWithWhatIsBehindIt) {
  AddSquare({0, 0, 6}, 4, {.color = kBlue});
  MeshRenderer& front = AddSquare({0, 0, 5}, 4, {});
  const Color halfRed = kRed.WithAlpha(0.5f);
  const auto grey = MakeTexture(Picture(4, 4, kWhite * 0.5f));
  // Opaque shaders ignore alpha, so half-clear red stays full red. Cutout either draws or drops a
  // pixel, with its threshold somewhere between 0.4 and 0.6. Transparent mixes half red with half
  // of the blue behind, {0.5, 0, 0.5}; Additive adds half red to all of the blue, {0.5, 0, 1}.
  const std::pair<Material, Color> cases[]{
      {{.color = halfRed}, kRed},
      {{.color = kRed, .texture = grey}, kRed * 0.5f},
      {{.color = kRed, .emission = kGreen}, {1, 1, 0}},
      {{.color = kRed, .emission = kGreen, .emissionMask = EmissionMask::ClearVertices}, kRed},
      {{.shader = Shader::Standard, .color = kRed, .glossiness = 0}, kRed},
      {{.shader = Shader::Ground, .color = kRed, .texture = grey}, kRed},
      {{.shader = Shader::Cutout, .color = kRed.WithAlpha(0.4f)}, kBlue},
      {{.shader = Shader::Cutout, .color = kRed.WithAlpha(0.6f)}, kRed},
      {{.shader = Shader::Transparent, .color = halfRed}, {0.5f, 0, 0.5f}},
      {{.shader = Shader::UnlitTransparent, .color = halfRed}, {0.5f, 0, 0.5f}},
      {{.shader = Shader::Additive, .color = halfRed}, {0.5f, 0, 1}},
  };
  for (const auto& [material, expected] : cases) {
    *front.material = material;
    EXPECT_THAT(ShootCentre(), Is(expected)) << ShaderName(material.shader);
  }
}

TEST_F(Surfaces, SingleLayersDoNotPileUp) {
  AddSquare({0, 0, 6}, 4, {});
  // The nearer sheet is added first. Two half-black sheets over white would give 0.25 if they
  // piled up; a single layer leaves 0.5.
  for (const float z : {4.0f, 5.0f}) {
    AddSquare(
        {0, 0, z}, 4,
        {.shader = Shader::UnlitTransparent, .color = kBlack.WithAlpha(0.5f), .singleLayer = true});
  }
  // The second frame shows that the first leaves nothing behind: a pixel still counted as covered
  // would come out white.
  for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(ShootCentre(), Is(kWhite * 0.5f));
}

TEST_F(Surfaces, EveryShaderDrawsAtEveryQualityLevel) {
  AddSun(engine.scene);
  engine.scene.Add("Lamp").Add<Light>();
  MeshRenderer& square = AddSquare({0, 0, 5}, 4, {.color = kRed});
  // The sun and the lamp must not change this material's plain red at any level.
  for (int level = 0; level < std::ssize(graphics.Levels()); ++level) {
    graphics.SetQualityLevel(level);
    EXPECT_THAT(ShootCentre(), Is(kRed)) << level;
  }
  // Runs at the last level the loop above set. Light and reflections colour these shaders, so only
  // a strong red is asked for.
  for (const Shader shader : {Shader::Standard, Shader::Ground, Shader::Water, Shader::Mirror}) {
    square.material->shader = shader;
    EXPECT_GT(ShootCentre().r, 0.8f) << ShaderName(shader);
  }
}

TEST_F(Surfaces, OwnMaterialLeavesTheSharedOneAlone) {
  MeshRenderer& left = AddSquare({-2, 0, 5}, 2, {.color = kRed});
  MeshRenderer& right = AddSquare({2, 0, 5}, 2, {});
  // Both squares now hold the same material, so a colour set on it directly would turn the left
  // one green too.
  right.material = left.material;
  right.OwnMaterial().SetColor("_Color", kGreen);
  Shoot();
  EXPECT_THAT(At({-2, 0, 5}), Is(kRed));
  EXPECT_THAT(At({2, 0, 5}), Is(kGreen));
}

TEST_F(Surfaces, OnlyFrontsShowEvenWhenMirrored) {
  MeshRenderer& square = AddSquare({0, 0, 5}, 4, {.color = kRed});
  // A negative scale on one axis turns the triangles' winding round on screen, so culling that
  // ignored it would drop the front and keep the back.
  square.object().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ShootCentre(), Is(kRed));
  square.object().Rotate({0, 180, 0});
  EXPECT_THAT(ShootCentre(), Is(kBlack));
  square.material->twoSided = true;
  EXPECT_THAT(ShootCentre(), Is(kRed));
}

TEST_F(Surfaces, ADecalWinsInItsPlaneFarFromTheOrigin) {
  camera.object().SetPosition({3000, 0, 3000});
  // Both squares lie in one plane, and only the depth offset decides between them. At 3000 a float
  // moves in steps of about 0.0002, so rounding in the two transforms can part the planes. The
  // decal is added first, so it can't win by being drawn over the other.
  AddSquare({3000, 0, 3300}, 100, {.color = kRed, .depthOffset = 1});
  AddSquare({3000, 0, 3300}, 400, {.color = kBlue});
  EXPECT_THAT(ShootCentre(), Is(kRed));
}

TEST_F(Surfaces, MeshesChangeWholeOrInPart) {
  Mesh& mesh = *AddSquare({0, 0, 5}, 4, {.color = kRed}).mesh();
  Shoot();
  // Three equal indices make a triangle without area, which removes half of the square.
  mesh.SetTriangle(1, 0, 0, 0);
  // Pulls a corner out to (-4, 4), so the remaining triangle covers (-3, 3), which lay outside
  // before.
  mesh.SetVertex(1, {{-4, 4, 0}, -kForward});
  Shoot();
  EXPECT_THAT(At({1, -1, 5}), Is(kBlack));
  EXPECT_THAT(At({-3, 3, 5}), Is(kRed));
  // Replaces all the data at once; a square of side 9 reaches 4.5 from its middle and so covers
  // (4, -4).
  mesh.Edit() = Square(9);
  Shoot();
  EXPECT_THAT(At({4, -4, 5}), Is(kRed));
}

// The driver's copy leaves out coordinates that are all zero, until a change brings some.
TEST_F(Surfaces, AMeshGainsTextureCoordinatesInPart) {
  Picture halves(2, 1);
  halves.At(0, 0) = kRed;
  halves.At(1, 0) = kBlue;
  MeshData square = Square(4);
  for (Vertex& vertex : square.vertices) vertex.uv = {};
  // With repeat on, filtering at coordinate 0 would mix in the blue from the far edge, and small
  // mipmaps would blend both halves. With both off, 0 gives pure red and 1 pure blue.
  Mesh& mesh = *AddSquare({0, 0, 5}, 4,
                          {.texture = MakeTexture(halves, {.repeat = false, .mipmaps = false})})
                    .mesh();
  mesh.Edit() = square;
  EXPECT_THAT(ShootCentre(), Is(kRed));
  for (size_t i = 0; i < square.vertices.size(); ++i) {
    // SetVertex replaces the whole vertex, so position and normal are given again along with the
    // new coordinates.
    mesh.SetVertex(i, {square.vertices[i].position, -kForward, {1, 0.5f}});
  }
  EXPECT_THAT(ShootCentre(), Is(kBlue));
}

// Past 65,536 vertices, the driver's copy keeps whole indices.
TEST_F(Surfaces, AMeshOfManyVerticesDrawsItsLast) {
  MeshData many = Square(4);
  // The padding goes in front, where no triangle uses it, and pushes the square's own vertices
  // past 70,000. An index of 70,003 cut to 16 bits would be 4,467, a padding vertex, and nothing
  // would show.
  many.vertices.insert(many.vertices.begin(), 70000, Vertex{.position = {0, 0, -10}});
  for (uint32_t& index : many.indices) index += 70000;
  engine.scene.Add("Many", {0, 0, 5})
      .Add<MeshRenderer>(MakeMesh(std::move(many)), MakeMaterial({.color = kRed}));
  // The same mesh has to draw with the context's flag either way.
  for (const bool software : {true, false}) {
    graphics.device().context.software = software;
    EXPECT_THAT(ShootCentre(), Is(kRed)) << software;
  }
}

TEST_F(Surfaces, FogThickensWithDistance) {
  // The clear share is exp(-density * distance): exp(-ln 2) = 0.5 at 100, and 0.25 at 200.
  graphics.environment.fog = {.color = kBlue, .density = std::log(2.0f) / 100};
  MeshRenderer& square = AddSquare({0, 0, 100}, 10, {.color = kRed});
  EXPECT_THAT(ShootCentre(), Is(Color{0.5f, 0, 0.5f}));
  square.object().SetPosition({0, 0, 200});
  EXPECT_THAT(ShootCentre(), Is(Color{0.25f, 0, 0.75f}));
}

TEST_F(Surfaces, LampsLightOnlyWithinRangeConeAndLayers) {
  graphics.environment.ambient = kBlack;
  AddSquare({0, 0, 5}, 10, {});
  Light& lamp = engine.scene.Add("Lamp").Add<Light>(LightType::Spot);
  lamp.range = 20;
  EXPECT_GT(ShootCentre().r, 0.4f);
  // Reads the shot just taken. The point lies about 31 degrees off the lamp's axis, outside the
  // cone, until the lamp becomes a point light.
  EXPECT_THAT(At({3, 0, 5}), Is(kBlack));
  lamp.type = LightType::Point;
  Shoot();
  EXPECT_GT(At({3, 0, 5}).r, 0.3f);
  lamp.layers = LayerBit(9);
  EXPECT_THAT(ShootCentre(), Is(kBlack));
  lamp.layers = kAllLayers;
  // Just short of the square, which stands 5 away.
  lamp.range = 4.9f;
  EXPECT_THAT(ShootCentre(), Is(kBlack));
}

TEST_F(Surfaces, TheSunCastsShadowsWhereAllowed) {
  graphics.environment.ambient = kBlack;
  Light& sun = engine.scene.Add("Sun", {}, Euler(0, 45, 0)).Add<Light>(LightType::Directional);
  sun.shadows = Shadows::Soft;
  AddSquare({0, 0, 10}, 20, {});
  // The sun shines at 45 degrees, so over the 4 units from z 6 to z 10 the shadow moves 4 to the
  // right, from x -4 to the centre.
  MeshRenderer& caster = AddSquare({-4, 0, 6}, 2, {});
  // The cosine of 45 degrees, as the light falls aslant on the wall.
  const Color lit = kWhite * 0.707f;
  // Still lit although the light asks for shadows, since the quality setting has to allow them as
  // well.
  EXPECT_THAT(ShootCentre(), Is(lit));
  for (const Shadows shadows : {Shadows::Hard, Shadows::Soft}) {
    graphics.quality.shadows = shadows;
    EXPECT_THAT(ShootCentre(), Is(kBlack));
    EXPECT_THAT(At({3, 0, 10}), Is(lit));
  }
  caster.castShadows = false;
  EXPECT_THAT(ShootCentre(), Is(lit));
}

TEST_F(Surfaces, AnisotropyKeepsStripesApartAtAGrazingAngle) {
  Picture stripes(64, 64);
  // Columns of 8 white and 8 black pixels; they line up from row to row because 64 is a multiple
  // of 16.
  for (size_t i = 0; i < stripes.pixels.size(); ++i)
    stripes.pixels[i] = i % 16 < 8 ? kWhite : kBlack;
  // Five tiles over 40 units make each stripe 1 wide, so x 0.5 and -0.5 fall in the middle of
  // neighbouring stripes. Seen from far along the floor, these blur into one grey without
  // anisotropic filtering.
  AddSquare({0, -1, 20}, 40, {.texture = MakeTexture(std::move(stripes)), .tiling = Vec2(5)})
      .object()
      .SetLocalEuler({90, 0, 0});
  const auto contrast = [&](Anisotropy anisotropy) {
    graphics.quality.anisotropy = anisotropy;
    Shoot();
    return std::abs(At({0.5f, -1, 14}).r - At({-0.5f, -1, 14}).r);
  };
  EXPECT_GT(contrast(Anisotropy::Forced), contrast(Anisotropy::Off) + 0.3f);
}

// Also with sides that halve to odd numbers.
TEST_F(Surfaces, FineDetailFadesToItsMeanWhenSmall) {
  MeshRenderer& square = AddSquare({0, 0, 5}, 4, {.tiling = Vec2(16)});
  // 48 by 20 halves to 24 by 10 and 12 by 5, where a plain two-by-two average would leave out a
  // row.
  for (const Size size : {Size(64, 64), Size(48, 20)}) {
    Picture checks(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) checks.At(x, y) = (x + y) % 2 ? kRed : kGreen;
    }
    square.material->texture = MakeTexture(std::move(checks));
    EXPECT_THAT(ShootCentre(), Is(Color{0.5f, 0.5f, 0})) << size.x;
  }
}

TEST_F(Surfaces, MetalAndWetAsphaltReflectTheProbe) {
  engine.scene.Add("Probe").Add<ReflectionProbe>().horizon = kGreen;
  MeshRenderer& square = AddSquare({0, 0, 5}, 4, {.shader = Shader::Standard, .metallic = 1});
  const Color metal = ShootCentre();
  EXPECT_GT(metal.g, metal.r + 0.4f);
  *square.material = {.color = kBlack, .shinesWhenWet = true};
  // Dry, the black surface shows none of the green probe; only the wetness below brings in a faint
  // reflection.
  EXPECT_THAT(ShootCentre(), Is(kBlack));
  graphics.environment.wetness = 1;
  EXPECT_GT(ShootCentre().g, 0.04f);
}

}  // namespace
}  // namespace boleia
