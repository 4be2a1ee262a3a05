// What everything that cameras draw has in common. It is drawn while it is enabled on an active
// object, by the cameras that see the object's layer.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace boleia {

class Camera;
class Mesh;

class Renderer : public Component {
 public:
  // Possibly shared with other renderers. Nothing is drawn without one.
  std::shared_ptr<Material> material;
  bool castShadows = true;  // ground, water, decals and transparent materials never do
  bool receiveShadows = true;
  // A camera is about to draw this. A listener may render other cameras.
  Event<Camera&> willRender;

  // The material, first replaced by a copy if this renderer has not made it its own yet.
  Material& OwnMaterial();
  // Whether a camera saw it in the last frame that was drawn.
  bool WasVisible() const;
  virtual Bounds WorldBounds() const = 0;

  // Drawn only while the camera is from `near` up to `far` metres from a point of the object.
  // Levels of detail are renderers with adjoining ranges and the same point. The quality level
  // scales both.
  void SetVisibleRange(float near, float far, Vec3 localPoint = {});
  // Drawn only while some part of it is within this distance. A transparent one fades out over the
  // last `fading` metres of it instead of vanishing at once.
  void SetDrawDistance(float metres, float fading = 0);
  // Whether the main camera is further from its object than its draw distance and `margin`: what
  // only shows it may be brought up to date less often.
  bool OutOfSight(float margin) const;

  void OnEnable() override;
  void OnDisable() override;
  // The world's refresh reads the place again.
  void OnUnsettled() override { BoundsChanged(); }

 protected:
  struct Shape {
    Mesh* mesh = nullptr;
    bool inWorldSpace = false;
  };

  void BoundsChanged();

 private:
  friend class DrawQueue;
  friend class RenderWorld;

  // What to draw for a camera that stands at `eye`.
  virtual Shape ShapeFor(const Pose& eye) = 0;
  // The mesh whose changes move the bounds, if there is one.
  virtual const Mesh* WatchedMesh() const { return nullptr; }

  std::weak_ptr<Material> ownMaterial_;
  float near_ = 0;
  float far_ = kInfinity;
  float drawDistance_ = kInfinity;
  float fading_ = 0;
  Vec3 rangePoint_;
  int slot_ = -1;
  int64_t seenInFrame_ = -1;
};

}  // namespace boleia
