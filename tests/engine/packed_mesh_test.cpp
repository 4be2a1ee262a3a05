/*
 * Packs a generated strip of quads and compares what comes back with the original. Positions,
 * texture coordinates, colours and indices must match exactly, while normals may stray by up to
 * half a degree.
 */
#include <gtest/gtest.h>

#include "engine/core/packed_mesh.h"

namespace boleia {
namespace {

// A strip of quads, as long as asked.
MeshData Strip(uint32_t quads, Vec2 uv) {
  MeshData mesh;
  // One more pair of vertices than quads: 40000 quads make 80002 vertices, beyond the 65535 that
  // 16 bits can index. The last pair closes the strip and starts no quad.
  for (uint32_t i = 0; i <= quads; ++i) {
    for (const float side : {0.0f, 1.0f}) {
      mesh.vertices.push_back({{side, 0.1f * i, 3},
                               glm::normalize(Vec3(0.3f, side, 1)),
                               uv,
                               Rgba(Color::Hex(0x336699))});
    }
    if (i == quads) continue;
    const uint32_t v = 2 * i;
    mesh.indices.insert(mesh.indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
  }
  return mesh;
}

TEST(PackedMesh, GivesBackWhatItWasGiven) {
  for (const uint32_t quads : {3u, 40000u}) {  // the longer needs indices past 16 bits
    SCOPED_TRACE(quads);
    const MeshData mesh = Strip(quads, {0.25f, 0.5f});
    const PackedMesh packed(mesh);
    ASSERT_EQ(packed.VertexCount(), mesh.vertices.size());
    ASSERT_EQ(packed.IndexCount(), mesh.indices.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i) ASSERT_EQ(packed.IndexAt(i), mesh.indices[i]);
    // Samples the long strip. The step is odd, so the samples alternate between its two sides.
    for (size_t i = 0; i < mesh.vertices.size(); i += 997) {
      const Vertex a = mesh.vertices[i], b = packed.VertexAt(i);
      EXPECT_EQ(a.position, b.position);
      // A larger dot product means a smaller angle, so this bounds the error from above.
      EXPECT_GT(glm::dot(a.normal, b.normal), std::cos(glm::radians(0.5f)));
      EXPECT_NEAR(Length(b.normal), 1, 1e-5f);
      EXPECT_EQ(a.uv, b.uv);
      EXPECT_EQ(a.color, b.color);
    }
  }
}

TEST(PackedMesh, KeepsTextureCoordinatesOnlyWhileWanted) {
  PackedMesh packed(Strip(1, {0.75f, 1}));
  EXPECT_EQ(packed.Unpacked().vertices[2].uv, Vec2(0.75f, 1));
  packed.DropUvs();
  EXPECT_EQ(packed.VertexAt(2).uv, Vec2(0));
  EXPECT_EQ(packed.Unpacked().indices, Strip(1, {}).indices);
  EXPECT_TRUE(PackedMesh().Empty());
}

}  // namespace
}  // namespace boleia
