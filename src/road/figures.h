// What makes a moving figure look alive.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Mesh;
class MeshRenderer;
class ZorvVehicleController;

// Faces the way that its object is moved, and steps in time with it.
class Gait : public Component {
 public:
  Ref<MeshRenderer> figure;
  std::vector<std::shared_ptr<Mesh>> poses;  // two paces, from standing

  void OnEnable() override;
  void OnAfterFrame() override;

 private:
  Vec3 last_{0};
  float walked_ = 0;  // m
};

// On the point that a passenger makes for: the coach's door while it stands near, else the kerb.
class BoardingPoint : public Component {
 public:
  Ref<ZorvVehicleController> coach;
  Ref<Object> door;
  Ref<Collider> step;  // takes the passenger aboard

  void OnFrame() override;
};

}  // namespace boleia
