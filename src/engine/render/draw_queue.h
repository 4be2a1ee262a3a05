// What one view sees, in the order in which to draw it. Private to the renderer.
#pragma once

#include <span>
#include <vector>

#include "engine/render/view.h"

namespace boleia {

class Mesh;
class Renderer;
class RenderWorld;
struct Fog;
struct Material;

struct DrawItem {
  Renderer* renderer;
  Vec3 centre;
  Vec3 halfSize;
  float distance;
  float fade = 1;  // of a transparent one's opacity, towards the end of its draw distance
  const Material* material = nullptr;
  Mesh* mesh = nullptr;
  Mat4 model{1};  // from the eye

  bool Mirrored() const { return Dot(Cross(model[0], model[1]), Vec3(model[2])) < 0; }
};

class DrawQueue {
 public:
  // Takes what lies in `frustum`, at the detail that `view` calls for.
  DrawQueue(RenderWorld& world, const View& view, const Frustum& frustum);

  // Tells the renderers that they are seen. Their listeners may draw other views meanwhile.
  void Announce(Camera& camera, int64_t frame);
  void KeepShadowCasters();
  void DropLostIn(const Fog& fog);
  // Fetches the shapes and sorts them: the opaque by shader, each from near to far, then the rest
  // from far to near.
  void Prepare();

  std::span<const DrawItem> Opaque() const { return std::span(items_).first(opaque_); }
  std::span<const DrawItem> Transparent() const { return std::span(items_).subspan(opaque_); }

 private:
  const View& view_;
  std::vector<DrawItem> items_;
  size_t opaque_ = 0;
};

}  // namespace boleia
