// Draws the scene as seen along its object's z axis, every frame while it is running.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace boleia {

class RenderTexture;

// Seen only by a camera that asks for it.
inline constexpr int kMinimapLayer = 8;

// In shares of the target, from its bottom left.
struct Viewport {
  Vec2 origin{0};
  Vec2 size{1};

  bool operator==(const Viewport&) const = default;
};

class Camera : public Component {
 public:
  enum class Clear { Sky, Color, Depth, Nothing };

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 4000;
  bool orthographic = false;    // such a camera sees no fog
  float orthographicSize = 5;   // half the height of the view, metres
  std::optional<float> aspect;  // otherwise that of the viewport
  LayerMask layers = ~LayerBit(kMinimapLayer);
  Viewport viewport;
  float depth = 0;  // higher is drawn later; those with a target come before those without
  Clear clear = Clear::Sky;
  Color background = kBlack;
  std::optional<Sky> sky;                 // otherwise the environment's
  std::shared_ptr<RenderTexture> target;  // otherwise the screen
  int frameInterval = 1;                  // with a target: drawn every so many frames
  bool shadows = true;                    // never with a target
  float detailScale = 1;  // of the renderers' visible ranges: under 1 for a small mirror

  // For reflections. View space is like an object's own: x right, y up, z ahead.
  std::optional<Mat4> customView;
  std::optional<Mat4> customProjection;
  bool invertCulling = false;

  // Just before each drawing, for what need only be right when it is seen.
  Event<Camera&> willDraw;

  // Draws once, even while disabled or inactive: at once from a `willRender` listener, otherwise
  // with the next frame that is drawn.
  void Render();
  // How often Render has been called.
  int RendersAsked() const { return rendersAsked_; }

  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // The projection with its near plane moved to `plane` (normal, distance), given in view space.
  Mat4 ObliqueProjection(Vec4 plane) const;
  // Pixels from the target's bottom left, and in z the metres ahead of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;

  Vec2 TargetSize() const;

  int64_t drawnAt_ = INT64_MIN;  // the clock's frame
  int rendersAsked_ = 0;
};

}  // namespace boleia
