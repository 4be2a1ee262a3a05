/*
 * Draws a camera's view in a fixed order and, apart from that, prepares shaders ahead of need.
 * Draw collects what is visible, renders shadows, then fills the surface with opaque things, sky
 * and transparent things. PlanWarmUp uploads the scene's materials and meshes and lists what to
 * rehearse; WarmUpStep works through that list a piece at a time. Both paths use the same passes
 * and the same uniform buffer, so each binds its own framebuffer and uniforms before it draws.
 */
#include "engine/render/painter.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl/uniform.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace boleia {
namespace {

// Shaders get the time wrapped, to keep its precision; what they move repeats within this.
constexpr double kTimeWrap = 10000;

struct PixelBox {
  Size low;
  Size size;
};

PixelBox PixelsOf(const Viewport& viewport, Surface surface) {
  const Size low = glm::round(viewport.origin * Vec2(surface.size));
  // Rounds both edges instead of the size, so neighbours meet without a gap: thirds of 100 pixels
  // become 33, 34 and 33 wide.
  return {low, Size(glm::round((viewport.origin + viewport.size) * Vec2(surface.size))) - low};
}

void BeginViewport(const Camera& camera, Surface surface) {
  BindFramebuffer(surface.framebuffer, surface.size);
  const Viewport& viewport = camera.viewport;
  const auto [low, size] = PixelsOf(viewport, surface);
  glViewport(low.x, low.y, size.x, size.y);
  // glClear ignores the viewport but keeps to the scissor box, so this stops a small viewport from
  // wiping its neighbours.
  glScissor(low.x, low.y, size.x, size.y);
  Switch(GL_SCISSOR_TEST, viewport != Viewport{});
  if (camera.clear != Camera::Clear::Nothing) {
    const Color& color = camera.background;
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear leaves the depth alone while depth writes are off, as an earlier draw may have left
    // them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Painter::Painter(Engine& engine, GlDevice& device)
    : engine_(engine),
      graphics_(engine.graphics),
      device_(device),
      viewBlock_(device.context, GlKind::Buffer),
      shadows_(device, graphics_.quality),
      surfaces_(device, graphics_.quality),
      sky_(device, graphics_.quality) {}

Shadows Painter::ShadowsFor(const Camera& camera, const Lighting& lighting) const {
  const bool wanted = camera.shadows && !camera.orthographic && !camera.target;
  if (!wanted || !lighting.Sun() || lighting.Sun()->intensity <= 0) return Shadows::None;
  // The lower of what the sun asks for and what the quality allows.
  return std::min(lighting.Sun()->shadows, graphics_.quality.shadows);
}

void Painter::SendUniforms(const ViewUniforms& uniforms) {
  // This also binds the buffer to the general target, which the next call fills. New storage each
  // time lets draws already sent keep their old values.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Painter::Draw(Camera& camera, Surface surface) {
  // Comes before the View is made, so what a handler changes on the camera counts in this frame.
  if (!camera.willDraw.Empty()) camera.Guarded([&] { camera.willDraw(camera); });
  RenderWorld& world = graphics_.world();
  const View view(camera, graphics_.quality);
  DrawQueue queue(world, view, view.frustum);
  if (camera.clear == Camera::Clear::Sky) queue.DropLostIn(graphics_.environment.fog);
  queue.Announce(camera, world.frame);

  Lighting lighting(graphics_, view);
  // The remainder is taken in double and only then narrowed: 25003.5 seconds become 5003.5. Under
  // 10000 a float still resolves about a millisecond.
  const SurfacePass::Conditions conditions{
      view,
      lighting,
      ShadowsFor(camera, lighting),
      graphics_.environment.wetness,
      static_cast<float>(std::fmod(engine_.time.now, kTimeWrap)),
      PixelsOf(camera.viewport, surface).size,
      holdNewLamps_ && !camera.target,  // a photograph is taken once
      holdOverlays_ && !camera.target};
  if (conditions.shadows != Shadows::None) {
    shadows_.Draw(world, view, lighting, SurfacePass::kShadowUnit);
  }
  queue.Prepare();
  device_.context.DeleteLitter();  // the meshes just replaced make room for their successors
  BeginViewport(camera, surface);
  SendUniforms(lighting.uniforms);
  surfaces_.Draw(queue.Opaque(), conditions);
  device_.Flush();  // the bulk of the pixels, begun while the sky and the glass are sent
  // Follows the opaque surfaces, whose depth is there by now, and precedes the transparent ones,
  // which blend over it.
  if (camera.clear == Camera::Clear::Sky) {
    sky_.Draw(camera.sky.value_or(graphics_.environment.sky), view, conditions.seconds);
  }
  surfaces_.Draw(queue.Transparent(), conditions);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::PlanWarmUp() {
  const Quality& quality = graphics_.quality;
  // Rehearsals made at another quality no longer count.
  if (std::exchange(rehearsedAt_, quality) != quality) surfaces_.ForgetRehearsals();
  warmUp_ = {};
  for (const Light* light : engine_.scene.FindAll<Light>(Search::IncludeInactive)) {
    const bool sun = light->type == LightType::Directional;
    if (sun) warmUp_.shadows = std::max(warmUp_.shadows, std::min(light->shadows, quality.shadows));
    warmUp_.lamps |= !sun;
  }
  if (warmUp_.shadows == Shadows::None) shadows_.Release();

  for (Renderer* renderer : engine_.scene.FindAll<Renderer>(Search::IncludeInactive)) {
    if (renderer->material) {
      surfaces_.Upload(*renderer->material);
      // Held weakly: the plan keeps no material alive, and WarmUpStep skips those that are gone.
      warmUp_.materials.emplace_back(renderer->material);
    }
    const auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
    if (meshRenderer && meshRenderer->mesh()) device_.Upload(*meshRenderer->mesh());
  }
  // WarmUpStep takes from the back, so this keeps the order in which the renderers were found.
  std::ranges::reverse(warmUp_.materials);
  const auto showsSky = [](const Camera* camera) { return camera->clear == Camera::Clear::Sky; };
  warmUp_.sky = std::ranges::any_of(graphics_.world().cameras, showsSky);
}

bool Painter::DrewNewWays() {
  // The exchange yields the count stored by the last call and stores the present one.
  return std::exchange(firstDraws_, surfaces_.FirstDraws()) != surfaces_.FirstDraws();
}

void Painter::BeginRehearsal(Surface surface) {
  if (warmUp_.shadows != Shadows::None) shadows_.Bind(SurfacePass::kShadowUnit);
  BindFramebuffer(surface.framebuffer, surface.size);
  SendUniforms({});
}

bool Painter::WarmUpHeld(Surface surface) {
  if (WarmedUp()) return false;
  BeginRehearsal(surface);
  return surfaces_.RehearseHeld();
}

bool Painter::WarmUpStep(Surface surface) {
  if (WarmedUp()) return false;
  BeginRehearsal(surface);
  if (surfaces_.RehearseHeld()) return true;
  for (; !warmUp_.materials.empty(); warmUp_.materials.pop_back()) {
    const std::shared_ptr<const Material> material = warmUp_.materials.back().lock();
    // Returns before the pop, so a material stays last in the list until it has nothing left to
    // rehearse. With two ways to compile and a sky, three calls return true and the fourth false.
    if (material && surfaces_.Rehearse(*material, warmUp_.shadows, warmUp_.lamps)) return true;
  }
  // Clears the flag as it reads it: the sky is rehearsed once, and WarmedUp() then holds.
  if (!std::exchange(warmUp_.sky, false)) return false;
  sky_.Rehearse();
  return true;
}

}  // namespace boleia
