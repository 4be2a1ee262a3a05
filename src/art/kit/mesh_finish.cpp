// What the builder does to shapes once they are made.
#include <array>
#include <unordered_map>

#include "art/kit/mesh_builder.h"

namespace boleia {
namespace {

// Colours are averaged as Color, and the normal is brought back to unit length, since the mean of
// two differing normals is shorter.
Vertex Halfway(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) / 2.0f, Normalized(a.normal + b.normal), (a.uv + b.uv) / 2.0f,
          Lerp(a.color.ToColor(), b.color.ToColor(), 0.5f)};
}

}  // namespace

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& edit, Mark since) {
  // A default mark is zero, which takes in the whole mesh.
  for (size_t i = since.vertex; i < mesh.vertices.size(); ++i) edit(mesh.vertices[i]);
  return *this;
}

MeshBuilder& MeshBuilder::Shade(const std::function<float(const Vertex&)>& brightness, Mark since) {
  return Edit([&](Vertex& v) { v.color = v.color.ToColor() * brightness(v); }, since);
}

MeshBuilder& MeshBuilder::DarkenBelow(float low, float high, float brightness, Mark since) {
  return Shade(
      [&](const Vertex& v) { return Lerp(brightness, 1, InverseLerp(low, high, v.position.y)); },
      since);
}

MeshBuilder& MeshBuilder::PlanarUv(Vec3 origin, Vec3 u, Vec3 v, Mark since) {
  return Edit(
      [&](Vertex& at) {
        // The lengths of u and v set the scale: with u = (0.5, 0, 0), a point 4 along x from the
        // origin gets 2.
        at.uv = {Dot(at.position - origin, u), Dot(at.position - origin, v)};
      },
      since);
}

// Every long edge is halved on both its sides, so neighbours always agree.
MeshBuilder& MeshBuilder::Subdivide(float longestEdge, Mark since) {
  std::unordered_map<uint64_t, uint32_t> middles;
  const auto middle = [&](uint32_t a, uint32_t b) {
    // The lower index goes first, so both triangles at an edge find the same key and share its
    // middle. The size is read before the new vertex is pushed, which makes it that vertex's
    // index.
    const auto [entry, isNew] = middles.try_emplace(uint64_t{std::min(a, b)} << 32 | std::max(a, b),
                                                    static_cast<uint32_t>(mesh.vertices.size()));
    if (isNew) mesh.vertices.push_back(Halfway(mesh.vertices[a], mesh.vertices[b]));
    return entry->second;
  };
  // `i` stays put after a split, so the triangle is measured again until it fits, and the halves
  // appended at the end are reached later. `longestEdge` must be above zero or this never
  // finishes.
  for (size_t i = since.index; i < mesh.indices.size();) {
    const auto corner = [&](size_t n) -> uint32_t& { return mesh.indices[i + n % 3]; };
    std::array<float, 3> lengths;
    for (size_t n = 0; n < 3; ++n) {
      lengths[n] =
          Distance(mesh.vertices[corner(n)].position, mesh.vertices[corner(n + 1)].position);
    }
    const size_t edge = std::max_element(lengths.begin(), lengths.end()) - lengths.begin();
    if (lengths[edge] > longestEdge) {
      // These are copied out because `corner` refers into mesh.indices, which is overwritten and
      // may move below. Triangle (a, b, c) split at m on ab becomes (a, m, c) and (m, b, c), both
      // in the old order.
      const uint32_t end = corner(edge + 1), apex = corner(edge + 2);
      const uint32_t half = corner(edge + 1) = middle(corner(edge), end);
      mesh.indices.insert(mesh.indices.end(), {half, end, apex});
    } else {
      i += 3;
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Flip(Mark since) {
  for (size_t i = since.index; i < mesh.indices.size(); i += 3) {
    std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
  return Edit([](Vertex& v) { v.normal = -v.normal; }, since);
}

MeshBuilder& MeshBuilder::TwoSided(Mark since) {
  // Fixes the end of the originals before copies are pushed, and limits Flip to the copies. With
  // vertices 100 to 103 to copy, the shift is 4 and index 101 becomes 105.
  const Mark back = Here();
  const auto shift = static_cast<uint32_t>(back.vertex - since.vertex);
  for (size_t i = since.vertex; i < back.vertex; ++i) mesh.vertices.push_back(mesh.vertices[i]);
  for (size_t i = since.index; i < back.index; ++i) mesh.indices.push_back(mesh.indices[i] + shift);
  return Flip(back);
}

}  // namespace boleia
