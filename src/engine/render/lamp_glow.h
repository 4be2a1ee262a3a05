// The halo around lit lamps. One component draws any number of them at once: a whole street's.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace boleia {

class LampGlow : public Renderer {
 public:
  Color color;  // its opacity is the strength
  // Seen only from in front of the object, like a headlamp.
  bool directional = false;

  // `size` is metres across; the points are the object's own.
  explicit LampGlow(Color color = kWhite, float size = 1,
                    const std::vector<Vec3>& points = {Vec3(0)});

  Bounds WorldBounds() const override;

 private:
  Shape ShapeFor(const Pose& eye) override;

  float size_;
  Mesh mesh_;
};

}  // namespace boleia
