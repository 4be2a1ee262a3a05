// The graphics context and the copies of meshes and textures in it. Private to the engine: get it
// from Graphics::device(). Whoever draws sets all the state they need and may leave it as they
// like.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/render/gl/context.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/sieve.h"

namespace boleia {

class RenderTexture;
class Texture;

class GlDevice {
 public:
  GlDevice(std::filesystem::path shaderDir, bool windowed, const Quality& quality);

  // data/shaders/`name`.vert and .frag, compiled at the first call.
  const GlProgram& Program(const std::string& name, const std::string& defines = "") {
    return Program(name, defines, defines);
  }
  const GlProgram& Program(const std::string& name, const std::string& vertexDefines,
                           const std::string& fragmentDefines);
  // Uploads it first if it is new or has changed. Leaves `unit` the active one.
  void Bind(const Texture& texture, int unit = 0);
  bool WantsAnisotropy(const Texture& texture) const;
  // Attributes 0 to 3 are position, normal, uv and colour.
  void Draw(Mesh& mesh);
  // Reads the driver's copy of the mesh, which is free only on a software rasteriser. Counts all
  // its triangles as drawn, so that the figures are those of any other device.
  void Sift(Mesh& mesh, Sieve& sieve, const Sieve::Outlook& outlook);
  // Some triangles of the mesh that was last sifted.
  void DrawPart(const Mesh& mesh, std::span<const uint32_t> indices);
  // The whole viewport, at the far plane.
  void DrawCover();
  // A triangle of no size, which makes the driver compile for the present state.
  void DrawNothing() { Draw(nothing_); }
  // Draws nothing a few times over from meshes of their own, so that the driver takes the vertex
  // array for one that changes between draws before anything is drawn in earnest.
  void UnsettleVertexArray();
  // Sets a software rasteriser on what was drawn so far, so that it works while more is sent.
  void Flush();
  void Upload(Mesh& mesh);
  GlTarget& TargetOf(const RenderTexture& texture);

  GlContext context;
  FrameStats drawn;  // by Draw, since it was last cleared

 private:
  void Bind(const GlMesh& mesh);
  void Upload(const Texture& texture);
  void SetFilter(const Texture& texture);
  void Submit(const Mesh& mesh, int triangles, GLenum indexType);

  std::filesystem::path shaderDir_;
  const Quality& quality_;
  std::map<std::string, GlProgram> programs_;
  int unflushed_ = 0;  // triangles
  GlObject meshArray_;
  GlObject partIndices_;
  size_t partBytes_ = 0;
  Mesh cover_;
  std::array<GLsync, 2> flushes_{};  // the latest, oldest first
  Mesh nothing_{{{Vertex{}}, {0, 0, 0}}};
  Mesh otherNothing_{{{Vertex{}}, {0, 0, 0}}};
};

}  // namespace boleia
