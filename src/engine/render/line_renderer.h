// A ribbon through points of the world: a route on the map, a cable.
#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace boleia {

class LineRenderer : public Renderer {
 public:
  enum class Alignment { View, ObjectZ };  // faces the camera, or lies across its object's z axis

  Curve widthCurve{{{0, 1}}};  // metres, from 0 at the start to 1 at the end
  Color color = kWhite;
  int cornerVertices = 0;  // round the corners
  int capVertices = 0;     // round the ends
  Alignment alignment = Alignment::View;

  // Starts with an unlit material.
  LineRenderer();

  const std::vector<Vec3>& Positions() const { return positions_; }
  void SetPositions(std::span<const Vec3> positions);
  void SetPositionCount(size_t count);
  void SetPosition(size_t index, Vec3 position);
  Bounds WorldBounds() const override;

 private:
  Shape ShapeFor(const Pose& eye) override;

  std::vector<Vec3> positions_;
  Mesh mesh_;
};

}  // namespace boleia
