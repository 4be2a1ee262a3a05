// Wears the vehicle in collisions, and dents its bodywork.
#pragma once

#include "engine/core/mesh_data.h"
#include "vehicle/stages/stage.h"

namespace boleia {

class Mesh;

class Damage : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // When the vehicle is enabled, and when it is disabled.
  void RememberShape();
  void RestoreShape();

  void SetUp();
  // False for a mere touch.
  bool IsCrash(const Collision& collision) const;
  void Suffer(const Collision& collision);
  // Every physics step. Impacts close in time make one dent.
  void ApplyDents();

 private:
  void DeformMesh(Mesh& mesh, const std::vector<Vertex>& originalMesh, const Object& localTransform,
                  Vec3 contactPoint, Vec3 contactVelocity) const;

  bool enableDamageOnStart = false;
  // The impacts since the last dent, in the vehicle's own space.
  int zorv_sumImpactCount = 0;
  Vec3 zorv_sumImpactPosition{0};
  Vec3 zorv_sumImpactVelocity{0};
  double zorv_lastImpactTime = 0;
  std::vector<std::vector<Vertex>> zorv_originalMeshes;
};

}  // namespace boleia
