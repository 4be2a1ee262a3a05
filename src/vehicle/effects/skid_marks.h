// The marks that sliding wheels leave on asphalt, and rolling ones on soft ground.
#pragma once

#include "engine/core/mesh_data.h"
#include "vehicle/stages/stage.h"

namespace boleia {

class MeshRenderer;
class Texture;

// One wheel's marks: a ring of quads in the world, in which the newest replaces the oldest.
class SkidTrail {
 public:
  // Gives the renderer a mesh of that many vertices, and hides it until there is a mark.
  SkidTrail(MeshRenderer& renderer, int vertices);

  // Adds an edge across the trail, joined to the last unless the trail was broken.
  void Extend(Vertex left, Vertex right, float uvLength);
  void Break() { generateSkidBool = false; }
  bool Unbroken() const { return generateSkidBool; }
  Vec3 LastPoint() const { return lastPoint; }

 private:
  Ref<MeshRenderer> rendSKDmarks;
  uint32_t next_ = 0;  // the vertex to write
  bool generateSkidBool = false;
  Vec3 lastPoint{0};
};

class SkidMarks : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  void SetSkidMarksValues();
  // After every frame.
  void CheckGroundForSKidMarks();

 private:
  std::shared_ptr<Material> MarkMaterial() const;
  MeshRenderer& GerarRendRef(std::shared_ptr<Material> skdMaterial,
                             const std::string& wheelName) const;
  // False if the wheel leaves no mark.
  bool GenerateSkidMarks(const WheelClass& wheel, SkidTrail& trail) const;
  float SkidAmount(const WheelHit& hit, float rpm) const;

  std::vector<SkidTrail> trails_;  // in the order of the wheels; none if marks are off
};

// The tread's pattern, or its relief. Rows run across the trail.
std::shared_ptr<Texture> GenerateTextureAndNormalMap(bool isTexture);

}  // namespace boleia
