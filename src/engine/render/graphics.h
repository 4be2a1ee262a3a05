// The renderer. It touches the graphics card only once something is drawn: in the window's context
// when a person is playing, otherwise off screen, with no display.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/picture.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/scene/ref.h"

namespace boleia {

class Camera;
class Engine;
class GlDevice;
class RenderTexture;
class RenderWorld;
struct Surface;

class Graphics {
 public:
  Environment environment;  // back to its defaults at every scene load
  Quality quality;
  // The size at which the 3D view is drawn, never more than the screen's, and then stretched over
  // it.
  std::optional<Size> viewSize;

  explicit Graphics(Engine& engine);
  ~Graphics();

  // Levels beyond either end of the list are the nearest one.
  void SetQualityLevel(int level);
  int QualityLevel() const { return level_; }
  const std::vector<Quality>& Levels() const { return levels_.levels; }

  // The topmost running camera that fills the screen; null if there is none.
  Camera* MainCamera() const;

  // Draws every camera and leaves the screen bound: DrawView, then Present.
  void DrawScene();
  // Draws every camera, and sends what is left of the 3D view to be finished while the caller goes
  // on with other work.
  void DrawView();
  // Puts the 3D view on the screen, smoothed and stretched.
  void Present();
  // Draws one camera into its target now, running or not: a thumbnail.
  void DrawCamera(Camera& camera);
  // Uploads what the scene holds, active or not, and compiles its shaders, so that no later frame
  // has to. The first DrawScene after a scene load or a change of quality does this by itself,
  // or, while a StillScreen is up, spreads the compiling over the frames after it; edges are then
  // smoothed once their turn has come.
  void WarmUp();
  // Whether all of that is done.
  bool WarmedUp() const;
  // Waits until all that was drawn is really there.
  void Finish();
  Picture ReadScreen();
  Picture Read(const RenderTexture& texture);
  // Of the last DrawScene and the interface over it.
  FrameStats Stats() const;

  // For the engine's own use.

  // Makes the context current, and the whole screen the target and viewport.
  void BindScreen();
  GlDevice& device();
  RenderWorld& world() const { return *world_; }
  void Request(Camera& camera);

 private:
  struct Backend;
  Backend& backend();
  Surface BeginView();
  void WarmUpAsDue();
  std::vector<Ref<Camera>> CamerasDue();

  Engine& engine_;
  QualityLevels levels_;
  int level_ = 0;
  std::unique_ptr<RenderWorld> world_;
  std::unique_ptr<Backend> backend_;
  std::vector<Ref<Camera>> requested_;
  bool drawing_ = false;
  std::optional<Quality> warmAt_;
  bool smoothingHeld_ = false;  // for a frame of the warm-up of its own
};

}  // namespace boleia
