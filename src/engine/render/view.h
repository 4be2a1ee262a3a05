// A camera's outlook, worked out once for a drawing. Private to the renderer.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace boleia {

class Camera;
struct Quality;

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  bool Touches(Vec3 centre, Vec3 halfSize) const {
    for (const Vec4& plane : planes_) {
      const Vec3 normal(plane);
      if (Dot(normal, centre) + Dot(glm::abs(normal), halfSize) + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;
};

inline float DistanceToBox(Vec3 point, Vec3 centre, Vec3 halfSize) {
  return Length(glm::max(glm::abs(point - centre) - halfSize, 0.0f));
}

// Shaders work in the world's axes but from the eye, which keeps a dashboard steady kilometres from
// the origin.
struct View {
  View(const Camera& camera, const Quality& quality);

  Mat4 FromEye(Mat4 model) const {
    model[3] -= Vec4(eye.position, 0);
    return model;
  }

  const Camera& camera;
  Mat4 toWorld;
  Pose eye;
  Mat4 projection;
  Mat4 eyeToClip;
  Frustum frustum;
  float detail;          // scales the renderers' visible ranges
  float smallestRadius;  // of what is worth drawing, for each metre of distance
};

}  // namespace boleia
