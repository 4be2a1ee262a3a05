// A flat mirror in the plane through its object, facing the object's up. Beside a renderer whose
// material has a "_ReflectionTex".
#pragma once

#include <map>
#include <memory>

#include "engine/scene/object.h"

namespace boleia {

class Camera;
class RenderTexture;
class Renderer;

class Mirror : public Component {
 public:
  bool m_DisablePixelLights = true;
  int m_TextureSize = 512;          // pixels each way
  float m_ClipPlaneOffset = 0.07f;  // m
  LayerMask m_ReflectLayers = 1;    // water is never reflected

  void OnCreate() override;
  void OnDisable() override;

 private:
  void Reflect(Camera& source);
  Camera& ReflectionCameraFor(const Camera& source);
  void Aim(Camera& reflection, const Camera& source) const;

  Ref<Renderer> surface_;
  std::map<const Camera*, Ref<Camera>> m_ReflectionCameras;
  std::shared_ptr<RenderTexture> m_ReflectionTexture;
  int m_OldReflectionTextureSize = 0;
};

}  // namespace boleia
