// Small components that finish a vehicle's looks.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace boleia {

class LampGlow;
class Light;
class Renderer;
class WheelCollider;
struct Material;

// Chooses, once, between live mirrors and plain ones.
class Mirrors : public Component {
 public:
  bool enableMirrors = true;
  std::shared_ptr<Material> standardMaterial;
  std::vector<Ref<Object>> camerasArray;
  std::vector<Ref<Object>> mirrorsArray;

  void OnFirstFrame() override;
};

// On a camera's object: keeps something active for just as long as that camera is in use.
class ShownInView : public Component {
 public:
  Ref<Object> shown;

  void OnEnable() override { shown->SetActive(true); }
  void OnDisable() override {
    if (shown) shown->SetActive(false);
  }
};

// Stretches a spring, along its z axis, from where it hangs to a point beside a wheel's hub.
class DrelmSuspensionSpringMesh : public Component {
 public:
  Ref<Object> _springMesh;
  Ref<WheelCollider> _wheelCollider;
  float _springPointOffset = 0;  // m to the right of the hub
  float _sizeAdjustment = 1;     // scale for each metre
  bool lookAt = true;

  void OnFrame() override;
};

// Keeps a lit lens and its halos as bright as their light, so that a brake lamp outshines a tail
// lamp and a blinker swells and fades.
class LitLens : public Component {
 public:
  Ref<Light> light;
  float fullIntensity = 1;
  Ref<Renderer> lens;
  Ref<LampGlow> halo;

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  Color emission_;
  float glow_ = 0;
};

}  // namespace boleia
