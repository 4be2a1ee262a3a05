#include "engine/render/graphics.h"

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/platform/process.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_world.h"

namespace boleia {

struct Graphics::Backend {
  explicit Backend(Engine& engine)
      : device(engine.options.dataDir / "shaders", engine.options.interactive,
               engine.graphics.quality),
        screen(device, engine.options.interactive),
        painter(engine, device) {}

  GlDevice device;
  Screen screen;
  Painter painter;
};

Graphics::Graphics(Engine& engine)
    : engine_(engine),
      levels_(engine.LoadData("quality.toml").As<QualityLevels>()),
      world_(std::make_unique<RenderWorld>()) {
  SetQualityLevel(levels_.initial);
  engine.scene.unloaded.Add([this] {
    environment = {};
    warmAt_.reset();
  });
}

Graphics::~Graphics() = default;

void Graphics::SetQualityLevel(int level) {
  level_ = std::clamp(level, 0, static_cast<int>(Levels().size()) - 1);
  quality = Levels()[level_];
}

Camera* Graphics::MainCamera() const {
  Camera* main = nullptr;
  for (Camera* camera : world_->cameras) {
    if (camera->target || camera->viewport != Viewport{}) continue;
    if (!main || camera->depth >= main->depth) main = camera;
  }
  return main;
}

Graphics::Backend& Graphics::backend() {
  if (!backend_) backend_ = std::make_unique<Backend>(engine_);
  backend_->device.context.MakeCurrent();
  return *backend_;
}

GlDevice& Graphics::device() { return backend().device; }

void Graphics::Request(Camera& camera) {
  if (drawing_) return DrawCamera(camera);
  std::erase_if(requested_, [&](const Ref<Camera>& other) { return !other || &*other == &camera; });
  requested_.emplace_back(camera);
}

// Those with a target first, since the others may show it.
std::vector<Ref<Camera>> Graphics::CamerasDue() {
  std::vector<Ref<Camera>> due = std::exchange(requested_, {});
  std::erase_if(due, [](const Ref<Camera>& camera) { return !camera; });
  int64_t turn = world_->frame;  // counts on, so that slow cameras don't all share a frame
  for (Camera* camera : world_->cameras) {
    const int interval = camera->target ? camera->frameInterval : 1;
    const bool rests =
        interval > 1 && turn++ % interval != 0 && camera->drawnAt_ > engine_.time.frame - interval;
    const auto same = [&](const Ref<Camera>& other) { return &*other == camera; };
    if (!rests && std::ranges::none_of(due, same)) due.emplace_back(*camera);
  }
  std::ranges::stable_sort(
      due, {}, [](const Ref<Camera>& camera) { return std::pair(!camera->target, camera->depth); });
  return due;
}

Surface Graphics::BeginView() {
  const Size screen = engine_.screen;
  const Size largest = Vec2(screen) * quality.viewScale;
  const Size size = glm::max(glm::min(viewSize.value_or(screen), largest), 1);
  return backend().screen.BeginView(size, quality.antialiasing, screen);
}

void Graphics::DrawScene() {
  DrawView();
  Present();
}

void Graphics::DrawView() {
  WarmUpAsDue();
  Backend& back = backend();
  back.device.context.DeleteLitter();
  back.device.drawn = {};
  ++world_->frame;

  const Surface view = BeginView();
  const Camera* main = MainCamera();
  if (!main || main->clear >= Camera::Clear::Depth) {
    BindFramebuffer(view.framebuffer, view.size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  drawing_ = true;
  for (const Ref<Camera>& camera : CamerasDue()) {
    camera->target ? DrawCamera(*camera) : back.painter.Draw(*camera, view);
  }
  drawing_ = false;
  back.device.Flush();
}

void Graphics::Present() {
  Backend& back = backend();
  back.screen.EndView(engine_.screen, quality.smoothEdges && !smoothingHeld_);
  back.device.Flush();  // the stretch is done while the interface is sent
}

void Graphics::DrawCamera(Camera& camera) {
  if (!camera.target) throw SceneError("'" + camera.object().Path() + "' has no target");
  const bool wasDrawing = std::exchange(drawing_, true);
  GlTarget& target = device().TargetOf(*camera.target);
  target.KeepDepth(true);
  backend().painter.Draw(camera, {target.id(), target.layout.size});
  // A camera that is switched off, and is asked for the first time, is likely taking a photograph.
  target.KeepDepth(camera.Enabled() || camera.rendersAsked_ > 1);
  camera.drawnAt_ = engine_.time.frame;
  drawing_ = wasDrawing;
}

void Graphics::WarmUp() {
  smoothingHeld_ = false;
  Painter& painter = backend().painter;
  if (std::exchange(warmAt_, quality) != quality) painter.PlanWarmUp();
  if (painter.WarmedUp()) return;
  const Surface view = BeginView();
  // What the driver's compiler frees goes back to the system at once, or each compiling leaves
  // the next a heap of resident pages that only its own scratch would have touched.
  while (painter.WarmUpStep(view)) ReturnFreedMemory();
}

bool Graphics::WarmedUp() const {
  return warmAt_ == quality && !smoothingHeld_ && (!backend_ || backend_->painter.WarmedUp());
}

// The first frame behind a still screen compiles only what it draws, and shows sooner: its edges
// are not smoothed. The rest waits for frames that the last one's compiling didn't already slow,
// and so do lamps that come on behind the screen, such as the brake light of a truck waiting to
// set off. Their turn comes first, then the smoothing's, which compiles as it is drawn.
void Graphics::WarmUpAsDue() {
  Backend& back = backend();
  Painter& painter = back.painter;
  painter.HoldNewLamps(false);
  painter.HoldOverlays(false);
  if (world_->stillScreens == 0) return WarmUp();
  if (std::exchange(warmAt_, quality) != quality) {
    smoothingHeld_ = quality.smoothEdges && !back.screen.HasSmoothed();
    painter.PlanWarmUp();
    return painter.HoldOverlays(true);
  }
  if (!painter.DrewNewWays() && !WarmedUp()) {
    const Surface view = BeginView();
    if (!painter.WarmUpHeld(view) && !std::exchange(smoothingHeld_, false)) {
      painter.WarmUpStep(view);
    }
  }
  painter.HoldNewLamps(!painter.WarmedUp());
  painter.HoldOverlays(!painter.WarmedUp());
}

FrameStats Graphics::Stats() const { return backend_ ? backend_->device.drawn : FrameStats{}; }

void Graphics::BindScreen() {
  const Surface screen = backend().screen.Whole(engine_.screen);
  BindFramebuffer(screen.framebuffer, screen.size);
}

void Graphics::Finish() {
  backend();
  glFinish();
}

Picture Graphics::ReadScreen() {
  const Surface screen = backend().screen.Whole(engine_.screen);
  Picture picture = ReadFramebuffer(screen.framebuffer, screen.size);
  for (Rgba& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Picture Graphics::Read(const RenderTexture& texture) {
  const GlTarget& target = device().TargetOf(texture);
  return ReadFramebuffer(target.id(), target.layout.size);
}

}  // namespace boleia
