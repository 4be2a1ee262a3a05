/*
 * Draws items in order, each with a variant of the surface shader picked from its material, the
 * wetness, its lamps and its shadows. Draw asks Hold what to leave out; Begin then finds the
 * program and sets state and uniforms, and the mesh follows, whole or, on a software renderer,
 * sifted into lit and unlit triangles. `rehearsed_` records the pairs of variant and driver state
 * that were drawn or rehearsed since it was last cleared. Hold queues in `held_` what is missing
 * there, and RehearseHeld works that queue off.
 */
#include "engine/render/surface_pass.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/uniform.h"
#include "engine/render/mesh.h"
#include "engine/render/noise_textures.h"
#include "engine/render/renderer.h"

namespace boleia {
namespace {

// Bit n goes with name n of kFeatureNames, so both lists must keep one order. No entry of
// kShaderFeatures has TEXTURED, COLOR_MAP or ANISOTROPIC; VariantFor adds those.
enum Feature : uint32_t {
  kLit = 1 << 0,
  kShiny = 1 << 1,
  kTextured = 1 << 2,
  kBlended = 1 << 3,
  kAdditive = 1 << 4,
  kCutout = 1 << 5,
  kGround = 1 << 6,
  kWater = 1 << 7,
  kMirror = 1 << 8,
  kGlow = 1 << 9,
  kColorMap = 1 << 10,
  kAnisotropic = 1 << 11,  // by the shader, where the driver offers none
};
constexpr const char* kFeatureNames[]{"LIT",      "SHINY",  "TEXTURED",  "BLENDED",
                                      "ADDITIVE", "CUTOUT", "GROUND",    "WATER",
                                      "MIRROR",   "GLOW",   "COLOR_MAP", "ANISOTROPIC"};

// In the order of Shader.
constexpr uint32_t kShaderFeatures[]{
    kLit,           kLit | kShiny,        0,
    kLit | kCutout, kLit | kGround,       kLit | kShiny | kWater,
    kMirror,        kLit | kBlended,      kLit | kShiny | kBlended,
    kBlended,       kBlended | kAdditive, kBlended | kAdditive | kGlow};

// Repeats a metre of the built-in textures.
constexpr float kMottleTiling = 1 / 36.0f, kRippleTiling = 1 / 28.0f;

// Each feature as 0 or 1, LAMPS as a count and SHADOWS as its level.
std::string Defines(uint32_t features, int lamps, Shadows shadows) {
  std::string defines =
      fmt::format("#define LAMPS {}\n#define SHADOWS {}\n", lamps, static_cast<int>(shadows));
  for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    // Features 5, lit and textured, give LIT 1, SHINY 0, TEXTURED 1 and 0 for the rest.
    defines += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
  }
  return defines;
}

// Only what changes the outputs of the vertex stage, so that variants whose vertices carry the same
// have the same vertex shader, which the driver then finds compiled in its cache.
uint32_t VertexFeatures(uint32_t features, int lamps) {
  // Folds together what counts the same there: water into ground, cutout into blended, lamps into
  // shiny. A lit, textured cutout and a lit, textured blended surface, without lamps or shine,
  // both come to LIT, TEXTURED and BLENDED.
  const bool flat = features & (kGround | kWater);
  uint32_t vertex = features & (kLit | kMirror | kGlow | kColorMap);
  if (flat) vertex |= kGround;
  if (features & (kBlended | kCutout)) vertex |= kBlended;
  if (features & kTextured && !(features & kMirror) && !flat) vertex |= kTextured;
  if (features & kShiny || lamps > 0) vertex |= kShiny;
  return vertex;
}

uint32_t FeaturesOf(const Material& material) {
  return kShaderFeatures[static_cast<int>(material.shader)];
}

// How much of the vertex colour, of nothing and of the vertex alpha make up the mask.
Vec4 MaskWeights(EmissionMask mask) {
  if (mask == EmissionMask::VertexColor) return {1, 0, 0, 0};
  // ClearVertices comes to 1 - alpha: 0 on an opaque vertex, 1 on a clear one.
  return {0, 1, mask == EmissionMask::ClearVertices ? -1 : 0, 0};
}

Vec4 Tiling(const Material& material, Vec3 eye) {
  if (!(FeaturesOf(material) & (kGround | kWater))) return {material.tiling, material.offset};
  Vec2 tiling = material.texture ? material.tiling : Vec2(kMottleTiling);
  if (material.shader == Shader::Water) tiling = Vec2(kRippleTiling);
  // The offset takes in the eye's own place, as shaders work from the eye. Whole repeats look
  // alike and are dropped, which keeps the number small and precise far from the origin: at 100 m
  // with no offset, ripples give 100 / 28 = 3.571 and pass on 0.571.
  return {tiling, glm::fract(Flat(eye) * tiling + material.offset)};
}

// Turns normals as the model turns its faces, whatever its scale.
glm::mat3 NormalMatrix(const DrawItem& item) {
  // The cross products of the columns are the inverse transpose times the determinant, with no
  // division for a scale of 0 to upset. Scaling by 2 along x gives columns (1,0,0), (0,2,0) and
  // (0,0,2): right in direction, but not of unit length. Mirroring makes the determinant negative,
  // which the sign undoes.
  const Vec3 x = item.model[0], y = item.model[1], z = item.model[2];
  return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (item.Mirrored() ? -1.0f : 1.0f);
}

bool FacesClockwise(const DrawItem& item, const View& view) {
  // Clockwise faces are the front as a rule. A mirrored model and a camera with inverted culling
  // each turn that round, and together they cancel out.
  return item.Mirrored() == view.camera.invertCulling;
}

// What, beside the variant, the driver compiles a drawing of this material for.
uint32_t DriverStateOf(const Material& material, const Texture* texture) {
  // No texture counts as one with the default options, so it gives 1 | 2 = 3, or 3 | 8 = 11 with a
  // depth offset.
  const TextureOptions options = texture ? texture->options : TextureOptions{};
  return options.repeat | options.mipmaps << 1 | options.anisotropic << 2 |
         (material.depthOffset != 0) << 3 | material.singleLayer << 4;
}

}  // namespace

// VariantFor, SetState and the rehearsals all ask here, so that the shader's TEXTURED agrees with
// the texture bound. Ground without fine detail gets null even if its material has a texture. The
// built-in pictures are made at the first request and then kept.
const Texture* SurfacePass::TextureFor(const Material& material) {
  switch (material.shader) {
    case Shader::Mirror:
      return material.reflectionTexture.get();
    case Shader::Water:
      return ripples_ ? &*ripples_ : &ripples_.emplace(RipplePicture());
    case Shader::Ground:
      if (!quality_.fineDetail) return nullptr;
      if (material.texture) return material.texture.get();
      return mottle_ ? &*mottle_
                     : &mottle_.emplace(MottlePicture(), TextureOptions{.anisotropic = true});
    default:
      return material.texture.get();
  }
}

// An unlit surface leaves early, without lamps or shadows, so that changes of light don't multiply
// its variants. With `pixelLights` at 2 and kMostLamps no lower, an item under one lamp gets the
// same count as one under two.
SurfacePass::Variant SurfacePass::VariantFor(const Material& material, bool wet, int lamps,
                                             Shadows shadows) {
  Variant variant{FeaturesOf(material)};
  if (const Texture* texture = TextureFor(material)) {
    variant.features |= kTextured;
    if (device_.context.maxAnisotropy == 1 && device_.WantsAnisotropy(*texture)) {
      variant.features |= kAnisotropic;
    }
  }
  if (material.colorMap) variant.features |= kColorMap;
  if (!(variant.features & kLit)) return variant;
  if (wet && material.shinesWhenWet) variant.features |= kShiny;
  // Loops of a fixed length are far quicker in a shader; the spare lamps are dark.
  variant.lamps = lamps == 0 ? 0 : std::min(quality_.pixelLights, kMostLamps);
  if (!(variant.features & kBlended)) variant.shadows = shadows;
  return variant;
}

SurfacePass::Variant SurfacePass::VariantOf(const DrawItem& item, int lamps,
                                            const Conditions& conditions) {
  const bool shaded = item.renderer->receiveShadows && item.distance < quality_.shadowDistance;
  return VariantFor(*item.material, conditions.wetness > 0, lamps,
                    shaded ? conditions.shadows : Shadows::None);
}

// Whether to leave out, until the warm-up has compiled for it, a lamp that came on behind a still
// screen: its light on this item, or the item, if it is the lamp's halo or an overlay.
bool SurfacePass::Hold(const DrawItem& item, int lamps, bool hold, const Conditions& conditions) {
  if (!hold) return false;
  const Material& material = *item.material;
  const Variant variant = VariantOf(item, lamps, conditions);
  if (rehearsed_.contains({variant, DriverStateOf(material, TextureFor(material))})) return false;
  const auto same = [&](const auto& held) {
    return held.first == variant && held.second.lock().get() == &material;
  };
  // The same item comes by frame after frame, so each pair is queued only once. The queue doesn't
  // keep a material alive; an expired entry locks to null and matches nothing.
  if (std::ranges::none_of(held_, same)) held_.emplace_back(variant, item.renderer->material);
  return true;
}

// References into the map stay valid as other programs join it, which the pointer in `current_`
// relies on.
const SurfacePass::Program& SurfacePass::ProgramFor(Variant variant) {
  if (const auto found = programs_.find(variant); found != programs_.end()) return found->second;
  // The vertex stage is told of 0 lamps whatever their number, as VertexFeatures has turned them
  // into SHINY. The true count would split vertex shaders that are otherwise alike.
  const GlProgram& gl = device_.Program(
      "surface", Defines(VertexFeatures(variant.features, variant.lamps), 0, variant.shadows),
      Defines(variant.features, variant.lamps, variant.shadows));
  gl.Use();
  // A program remembers its sampler units, so once is enough, but it must be in use for
  // glUniform1i to reach it.
  glUniform1i(gl.Uniform("uShadowMap"), kShadowUnit);
  glUniform1i(gl.Uniform("uColorMap"), kColorMapUnit);
  return programs_[variant] = {&gl,
                               gl.Uniform("uModel"),
                               gl.Uniform("uNormalMatrix"),
                               gl.Uniform("uColor"),
                               gl.Uniform("uEmission"),
                               gl.Uniform("uEmissionMask"),
                               gl.Uniform("uTiling"),
                               gl.Uniform("uFinish"),
                               gl.Uniform("uLamps")};
}

void SurfacePass::SetState(const Material& material) {
  const bool transparent = IsTransparent(material.shader);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Transparent surfaces are tested against depth but don't write it, so they can't hide what is
  // drawn behind them later.
  glDepthMask(!transparent);
  Switch(GL_BLEND, transparent);
  // The colour is added as it is to 1 - alpha of what is there: alpha 0 only adds, alpha 1
  // replaces.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, !material.twoSided);
  Switch(GL_STENCIL_TEST, material.singleLayer);
  // A pixel passes only while its stencil is 0, and then counts up, so overlapping layers draw it
  // once. The count is shared by all single-layer materials until the stencil is cleared.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  Switch(GL_POLYGON_OFFSET_FILL, material.depthOffset != 0);
  // Negative offsets bring the surface nearer, so that it wins over another in the same plane. A
  // depthOffset of 2 gives -1 and -8.
  glPolygonOffset(-0.5f * material.depthOffset, -4.0f * material.depthOffset);
  if (material.colorMap) device_.Bind(*material.colorMap, kColorMapUnit);
  if (const Texture* texture = TextureFor(material)) device_.Bind(*texture);
}

void SurfacePass::SetMaterial(const Program& program, const Material& material,
                              const Conditions& conditions, float fade) {
  const bool soaks = material.shinesWhenWet || material.shader == Shader::Ground;
  const float wetness = soaks ? conditions.wetness : 0;
  float glossiness = material.glossiness;
  // Asks for the shader's own features, without the shine that VariantFor adds in the wet. Such a
  // material ignores its own glossiness and goes from 0 when dry to 0.8 at a wetness of 1.
  if (!(FeaturesOf(material) & kShiny)) glossiness = 0.8f * wetness;
  if (material.shader == Shader::Water) glossiness = 0.85f;
  // Doubles with each seventh of glossiness, from 4 at 0 to 512 at 1; water gets about 247.
  const float highlight = std::exp2(2 + 7 * glossiness);
  const Color color = material.color * (1 - 0.25f * wetness);
  SetUniform(program.color, color.WithAlpha(color.a * fade));
  SetUniform(program.emission, Vec4(Rgb(material.emission), material.fogScale));
  SetUniform(program.emissionMask, MaskWeights(material.emissionMask));
  SetUniform(program.tiling, Tiling(material, conditions.view.eye.position));
  SetUniform(program.finish, Vec4(material.metallic, glossiness, highlight, conditions.seconds));
}

void SurfacePass::Begin(const DrawItem& item, const LampsOnItem& lamps,
                        const Conditions& conditions) {
  const Material& material = *item.material;
  const Variant variant = VariantOf(item, lamps.count, conditions);
  const Program& program = ProgramFor(variant);
  // Items in a row that share program, material and fade skip this block. What comes after it can
  // differ from item to item, even the front face, as one may be mirrored.
  if (current_ != std::tuple(&program, &material, item.fade)) {
    current_ = {&program, &material, item.fade};
    firstDraws_ +=
        rehearsed_.insert({variant, DriverStateOf(material, TextureFor(material))}).second;
    program.gl->Use();
    SetState(material);
    SetMaterial(program, material, conditions, item.fade);
  }
  SetUniform(program.model, item.model);
  SetUniform(program.normalMatrix, NormalMatrix(item));
  // Sends three vectors for each lamp of the variant, not of the item, so that the spare ones
  // overwrite what an earlier item left in the program.
  if (variant.lamps > 0) glUniform4fv(program.lamps, variant.lamps * 3, &lamps.uniforms[0].place.x);
  glFrontFace(FacesClockwise(item, conditions.view) ? GL_CW : GL_CCW);
}

// Lamps treble the cost of a pixel, so the triangles beyond their reach are drawn without them.
void SurfacePass::DrawSifted(const DrawItem& item, const LampsOnItem& lamps,
                             const Conditions& conditions) {
  const View& view = conditions.view;
  Sieve::Outlook outlook{.toClip = view.eyeToClip * item.model,
                         .pixels = conditions.pixels,
                         .multisampled = quality_.antialiasing > 1};
  if (!item.material->twoSided) outlook.facing = FacesClockwise(item, view) ? -1 : 1;
  // Brings the lamps' reach into the mesh's own space, where its vertices are.
  if (lamps.count > 0) outlook.lamplight = lamps.lit.Transformed(glm::inverse(item.model));
  device_.Sift(*item.mesh, sieve_, outlook);
  for (const bool lit : {true, false}) {
    const std::span<const uint32_t> indices = lit ? sieve_.lit : sieve_.unlit;
    // Skipped before Begin, so that an empty half neither changes state nor counts as a first
    // draw.
    if (indices.empty()) continue;
    Begin(item, lit ? lamps : LampsOnItem{}, conditions);
    device_.DrawPart(*item.mesh, indices);
  }
}

void SurfacePass::Draw(std::span<const DrawItem> items, const Conditions& conditions) {
  // Other drawing or a rehearsal may have changed the state since the last call, so the first item
  // has to set everything.
  current_ = {};
  for (const DrawItem& item : items) {
    const uint32_t features = FeaturesOf(*item.material);
    if (features & kGlow && Hold(item, 0, conditions.holdNewLamps, conditions)) continue;
    // An equality, not a test of one bit: lit and additive blended surfaces aren't held as
    // overlays.
    if (features == kBlended && Hold(item, 0, conditions.holdOverlays, conditions)) continue;
    LampsOnItem lamps = features & kLit ? conditions.lighting.LampsOn(item) : LampsOnItem{};
    // Here the item is still drawn, but without any of its lamps until the variant is ready.
    if (lamps.count > 0 && Hold(item, lamps.count, conditions.holdNewLamps, conditions)) lamps = {};
    // A halo's corners are spread by its shader.
    if (device_.context.software && !(features & kGlow)) {
      DrawSifted(item, lamps, conditions);
    } else {
      Begin(item, lamps, conditions);
      device_.Draw(*item.mesh);
    }
  }
  glDisable(GL_STENCIL_TEST);
}

void SurfacePass::Upload(const Material& material) {
  if (const Texture* texture = TextureFor(material)) device_.Bind(*texture);
}

bool SurfacePass::Rehearse(const Material& material, Variant variant) {
  const Texture* texture = TextureFor(material);
  // Shares its record with Begin, so a way that a real draw has already used isn't rehearsed
  // again.
  if (!rehearsed_.insert({variant, DriverStateOf(material, texture)}).second) return false;
  if (texture) device_.Bind(*texture);
  ProgramFor(variant).gl->Use();
  SetState(material);
  device_.DrawNothing();
  glDisable(GL_STENCIL_TEST);
  return true;
}

// Stops at the first new way, so the caller repeats it until it gives false. Many of the
// combinations coincide: an unlit material has one variant for them all.
bool SurfacePass::Rehearse(const Material& material, Shadows shadows, bool lamps) {
  for (const bool wet : {false, true}) {
    // `lit` serves as the lamp count, 0 or 1. VariantFor raises 1 to the full count, so it stands
    // for any number of lamps.
    for (const bool lit : {false, lamps}) {
      for (const Shadows shade : {Shadows::None, shadows}) {
        if (Rehearse(material, VariantFor(material, wet, lit, shade))) return true;
      }
    }
  }
  return false;
}

// With the first, the others of its variant, which cost the driver little more, so that such
// things as shadows come all at once.
bool SurfacePass::RehearseHeld() {
  std::optional<Variant> rehearsed;
  for (auto held = held_.begin(); held != held_.end();) {
    // A copy, as the erase below destroys the entry.
    const auto [variant, material] = *held;
    if (rehearsed && variant != *rehearsed) {
      ++held;
      continue;
    }
    held = held_.erase(held);
    // An entry leaves the queue even if its material is gone or a draw has covered it since. Only
    // a rehearsal that took place settles which variant the rest must match.
    if (const auto shared = material.lock(); shared && Rehearse(*shared, variant)) {
      rehearsed = variant;
    }
  }
  return rehearsed.has_value();
}

}  // namespace boleia
