/*
 * Builds one sprite per lamp into a single mesh, then sets the strength of the shared material
 * each time a shape is asked for, from where the eye stands.
 */
#include "engine/render/lamp_glow.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace boleia {

LampGlow::LampGlow(Color color, float size, const std::vector<Vec3>& points)
    : color(color), size_(size) {
  material = MakeMaterial({.shader = Shader::Glow, .twoSided = true, .fogScale = 0.4f});
  // All four corners lie on the lamp: the shader spreads them by the radius in the normal.
  MeshData& data = mesh_.Edit();
  for (const Vec3 point : points) {
    AddSprite(data, {.position = point, .normal = Vec3(size / 2)}, {}, {});
  }
}

Bounds LampGlow::WorldBounds() const {
  if (mesh_.bounds().Empty()) return {};
  const Bounds lamps = mesh_.bounds().Transformed(object().Matrix());
  // The mesh holds bare points, so its bounds are widened by the glow's size.
  return {lamps.min - size_, lamps.max + size_};
}

Renderer::Shape LampGlow::ShapeFor(const Pose& eye) {
  const float facing = Dot(object().Forward(), Normalized(eye.position - object().Position()));
  // A directional glow is gone from the side or behind (facing 0 or less) and full from 0.8 up;
  // 0.4 gives half. At no opacity, no mesh is handed back.
  material->color = color.WithAlpha(color.a * (directional ? SmoothStep(0, 0.8f, facing) : 1));
  return {material->color.a > 0 ? &mesh_ : nullptr};
}

}  // namespace boleia
