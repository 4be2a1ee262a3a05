/*
 * Draws the scene as seen from behind the mirror's plane, just before the surface is rendered, and
 * hands the picture to the surface's material. Each camera that looks at the mirror gets a hidden
 * twin, kept in a map until the mirror is disabled; the twin copies its settings and is then aimed
 * anew for each picture. All twins draw into one texture, so it holds the view of the latest
 * source.
 */
#include "cab/mirror.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace boleia {
namespace {

constexpr int kWaterLayer = 4;

// Shared by all mirrors, so that none draws the reflection of a reflection.
struct Reflecting {
  bool s_InsideRendering = false;
};

// About the plane of points p with Dot(normal, p) + distance == 0.
Mat4 ReflectionMatrix(Vec3 normal, float distance) {
  // Each column loses twice its part along the normal, which must have length 1. For the plane y =
  // 2, normal (0, 1, 0) and distance -2, the y axis becomes -y and the offset 4, so a point at y =
  // 5 lands at -1.
  Mat4 matrix(1);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] -= Vec4(2 * normal[axis] * normal, 0);
  matrix[3] = Vec4(-2 * distance * normal, 1);
  return matrix;
}

void CopyModes(const Camera& from, Camera& to) {
  to.clear = from.clear;
  to.background = from.background;
  to.sky = from.sky;
  to.farClip = from.farClip;
  to.nearClip = from.nearClip;
  to.orthographic = from.orthographic;
  to.fieldOfView = from.fieldOfView;
  to.aspect = from.Aspect();
  to.orthographicSize = from.orthographicSize;
}

}  // namespace

void Mirror::OnCreate() {
  surface_ = object().Get<Renderer>();
  if (!surface_) return;
  // The listener holds a Ref and tests it, since the renderer may still call after the mirror is
  // gone or while it is not running.
  surface_->willRender.Add([self = Ref(*this)](Camera& source) {
    if (self && self->Running()) self->Reflect(source);
  });
}

void Mirror::Reflect(Camera& source) {
  bool& inside = engine().Shared<Reflecting>().s_InsideRendering;
  if (inside || !surface_->material || !surface_->Enabled()) return;
  inside = true;
  // Also true after OnDisable has dropped the texture, so a mirror enabled again builds a new one.
  if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
    m_ReflectionTexture = std::make_shared<RenderTexture>(Size(m_TextureSize));
    m_OldReflectionTextureSize = m_TextureSize;
  }
  Camera& reflection = ReflectionCameraFor(source);
  CopyModes(source, reflection);
  Aim(reflection, source);
  reflection.layers = m_ReflectLayers & ~LayerBit(kWaterLayer);
  reflection.target = m_ReflectionTexture;

  int& lights = engine().graphics.quality.pixelLights;
  const int usualLights = lights;
  if (m_DisablePixelLights) lights = 0;
  reflection.Render();
  lights = usualLights;

  Material& material = *surface_->material;
  if (material.HasProperty("_ReflectionTex")) {
    material.SetTexture("_ReflectionTex", m_ReflectionTexture);
  }
  inside = false;
}

Camera& Mirror::ReflectionCameraFor(const Camera& source) {
  Ref<Camera>& camera = m_ReflectionCameras[&source];
  if (camera) return *camera;
  const std::string name =
      fmt::format("Mirror Refl Camera id{} for {}", fmt::ptr(this), fmt::ptr(&source));
  camera = engine().scene.Add(name).Add<Camera>();
  // Disabled, so that it draws only when Reflect calls Render.
  camera->SetEnabled(false);
  // A reflection turns the winding of triangles round; without this their back faces would be
  // drawn.
  camera->invertCulling = true;
  return *camera;
}

void Mirror::Aim(Camera& reflection, const Camera& source) const {
  const Vec3 normal = object().Up(), point = object().Position() + normal * m_ClipPlaneOffset;
  const Mat4 flip = ReflectionMatrix(normal, -Dot(normal, point));
  const Mat4 view = source.ViewMatrix() * flip;
  const Vec3 viewNormal = Normalized(Vec3(view * Vec4(normal, 0)));
  reflection.customView = view;
  // The near plane is tilted onto the mirror, so that what lies behind the glass does not get into
  // the picture. The plane has to be given in the space of the flipped view.
  reflection.customProjection =
      source.ObliqueProjection({viewNormal, -Dot(Vec3(view * Vec4(point, 1)), viewNormal)});
  const Vec3 angles = source.object().WorldEuler();
  reflection.object().SetPose(
      {Vec3(flip * Vec4(source.object().Position(), 1)), Euler(0, angles.y, angles.z)});
}

void Mirror::OnDisable() {
  m_ReflectionTexture.reset();
  for (const auto& [source, camera] : m_ReflectionCameras) {
    if (camera) camera->object().Destroy();
  }
  m_ReflectionCameras.clear();
}

}  // namespace boleia
