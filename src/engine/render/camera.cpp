/*
 * Turns a camera's settings into matrices and maps points between world and screen. Both mappings
 * go through ViewMatrix and ProjectionMatrix, so a custom view or projection applies to them too.
 * Enabled cameras stand in the render world's list, while Render hands a single drawing to
 * Graphics.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"

namespace boleia {

void Camera::Render() {
  ++rendersAsked_;
  engine().graphics.Request(*this);
}

Vec2 Camera::TargetSize() const { return target ? target->size() : engine().screen; }

float Camera::Aspect() const {
  // At least one pixel each way, so that an empty viewport cannot divide by zero.
  const Vec2 pixels = glm::max(TargetSize() * viewport.size, 1.0f);
  return aspect.value_or(pixels.x / pixels.y);
}

Mat4 Camera::ViewMatrix() const {
  return customView ? *customView : object().WorldPose().Inverted().Matrix();
}

Mat4 Camera::ProjectionMatrix() const {
  if (customProjection) return *customProjection;
  if (!orthographic) {
    return glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 1, 179)), Aspect(), nearClip, farClip);
  }
  const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

// Lengyel's method: the far plane tilts to pass through the corner opposite the new near plane.
Mat4 Camera::ObliqueProjection(Vec4 plane) const {
  Mat4 projection = ProjectionMatrix();
  const Vec4 corner = glm::inverse(projection) * Vec4(Sign(plane.x), Sign(plane.y), 1, 1);
  // The corner now yields 2; less its clip w of 1 that is a depth of 1, the far plane. On the
  // plane itself the product is 0, so depth is -w, the near plane.
  const Vec4 scaled = plane * Ratio(2, glm::dot(plane, corner));
  for (int column = 0; column < 4; ++column) {
    projection[column][2] = scaled[column] - projection[column][3];
  }
  return projection;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec4 seen = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  const Vec2 share = Vec2(Ratio(clip.x, clip.w), Ratio(clip.y, clip.w)) * 0.5f + 0.5f;
  return {(viewport.origin + share * viewport.size) * TargetSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Mat4 projection = ProjectionMatrix();
  const Vec2 share = (Vec2(screen) / TargetSize() - viewport.origin) / viewport.size;
  // The clip position straight ahead at this depth. With the projections made above, a step
  // sideways changes clip x and y by the diagonal alone and leaves w, so one division gives the
  // offset.
  const Vec4 axis = projection * Vec4(0, 0, screen.z, 1);
  const Vec2 across =
      ((share * 2.0f - 1.0f) * axis.w - Vec2(axis)) / Vec2(projection[0][0], projection[1][1]);
  return glm::inverse(ViewMatrix()) * Vec4(across, screen.z, 1);
}

void Camera::OnEnable() { engine().graphics.world().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(engine().graphics.world().cameras, this); }

}  // namespace boleia
