/*
 * Builds a flat ribbon through a list of world points, afresh for the eye it is asked about. The
 * setters replace or change the points and report that the bounds moved; ShapeFor measures the
 * line, lays a strip between neighbouring points and adds discs where ends or corners are round.
 * Strips and discs share one mesh, emptied at the start of each build.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/object.h"

namespace boleia {
namespace {

// Fans out from the first rim vertex, so 8 sides take 8 vertices and 6 triangles, with none at the
// centre. The disc is flat only if `spoke` is at right angles to the normal.
void AddDisc(MeshData& mesh, const Vertex& centre, Vec3 spoke, int sides) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const Quat step = AngleAxis(360.0f / sides, centre.normal);
  for (int side = 0; side < sides; ++side, spoke = step * spoke) {
    mesh.vertices.emplace_back(centre).position += spoke;
    if (side >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + side - 1, first + side});
  }
}

void AddStrip(MeshData& mesh, const Vertex& from, Vec3 fromSide, const Vertex& to, Vec3 toSide) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const float edge : {0.0f, 1.0f}) {
    mesh.vertices.push_back(
        {from.position + fromSide * (edge * 2 - 1), from.normal, {from.uv.x, edge}, from.color});
    mesh.vertices.push_back(
        {to.position + toSide * (edge * 2 - 1), to.normal, {to.uv.x, edge}, to.color});
  }
  // 0 and 1 are `from` and `to` on the minus side, 2 and 3 the same on the plus side; both
  // triangles share the diagonal 0-3.
  for (const uint32_t corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(first + corner);
}

}  // namespace

LineRenderer::LineRenderer() { material = MakeMaterial({.shader = Shader::Unlit}); }

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
  BoundsChanged();
}

void LineRenderer::SetPositionCount(size_t count) {
  positions_.resize(count);
  BoundsChanged();
}

void LineRenderer::SetPosition(size_t index, Vec3 position) {
  positions_.at(index) = position;
  BoundsChanged();
}

Bounds LineRenderer::WorldBounds() const {
  float width = 0;
  for (const Keyframe& key : widthCurve.keys) width = std::max(width, key.value);
  Bounds bounds;
  for (const Vec3 position : positions_) bounds.Add(position);
  return {bounds.min - width, bounds.max + width};
}

Renderer::Shape LineRenderer::ShapeFor(const Pose& eye) {
  MeshData& mesh = mesh_.Edit();
  mesh.vertices.clear();
  mesh.indices.clear();
  float length = 0;
  // The whole length is needed before any uv: points at 0, 1 and 4 metres get uv.x 0, 0.25 and 1,
  // which is also where the width curve is read.
  for (size_t i = 1; i < positions_.size(); ++i) {
    length += Distance(positions_[i - 1], positions_[i]);
  }
  // Either way the ribbon is flat, and its front is turned to the camera.
  const Vec3 ahead = eye.rotation * kForward;
  const Vec3 axis = alignment == Alignment::View ? ahead : object().Forward();
  const Vec3 normal = axis * -Sign(Dot(axis, ahead));
  const auto halfWidth = [&](const Vertex& at) { return widthCurve.Evaluate(at.uv.x) / 2; };
  const auto round = [&](const Vertex& at, Vec3 side, int vertices) {
    // 1, 2 and 3 vertices give 8, 10 and 12 sides; more changes nothing.
    if (vertices > 0) AddDisc(mesh, at, side, std::min(6 + vertices * 2, 12));
  };

  float travelled = 0;
  for (size_t i = 1; i < positions_.size(); ++i) {
    const Vertex from{positions_[i - 1], normal, {Ratio(travelled, length), 0.5f}, color};
    travelled += Distance(positions_[i - 1], positions_[i]);
    const Vertex to{positions_[i], normal, {Ratio(travelled, length), 0.5f}, color};
    const Vec3 across = Normalized(Cross(normal, to.position - from.position));
    AddStrip(mesh, from, across * halfWidth(from), to, across * halfWidth(to));
    // Each strip rounds its start and the last one its end too, so a corner gets one disc, not
    // two.
    round(from, across * halfWidth(from), i == 1 ? capVertices : cornerVertices);
    if (i + 1 == positions_.size()) round(to, across * halfWidth(to), capVertices);
  }
  return {&mesh_, true};
}

}  // namespace boleia
