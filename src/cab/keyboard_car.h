// A small car that needs no vehicle controller: the keyboard works its wheels directly.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace boleia {

class WheelCollider;

class CarPhysic : public Component {
 public:
  // Each collider has the mesh at the same index.
  std::vector<Ref<WheelCollider>> wcsRodasTraseiras;
  std::vector<Ref<Object>> meshRodasTraseiras;
  std::vector<Ref<WheelCollider>> wcsRodasFrontais;
  std::vector<Ref<Object>> meshRodasFrontais;
  // Which wheels drive, steer and brake: the rear, the front, all four.
  bool traccaoTraseira = false, rodasTraseirasGiraveis = false, freiosTraseiros = false;
  bool traccaoFrontal = false, rodasFrontaisGiraveis = false, freiosFrontais = false;
  bool traccaoComQuatroRodas = false, freioComQuatroRodas = false, todasRodasGiraveis = false;
  float Velocidade = 0;     // N m at full throttle
  float anguloVolante = 0;  // degrees at full lock
  float freio = 0;          // N m while Space is held
  float friccao = 0;        // N m that slow it with no throttle

  void OnFrame() override;

 private:
  struct Roles {
    bool drives, steers, brakes;
  };

  void RodasTraseiras();
  void RodasFrontais();
  void WorkAxle(const std::vector<Ref<WheelCollider>>& wheels,
                const std::vector<Ref<Object>>& meshes, Roles roles) const;
  void ReconcileFlags();
};

}  // namespace boleia
