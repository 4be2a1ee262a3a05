#include "engine/render/gl/device.h"

#include <GLES2/gl2ext.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace boleia {

struct GlMesh {
  explicit GlMesh(GlContext& context)
      : vertices(context, GlKind::Buffer), indices(context, GlKind::Buffer) {}

  GlObject vertices;
  GlObject indices;
  GLuint vertexCount = 0;
  bool uvs = true;
  GLenum indexType = GL_UNSIGNED_INT;
};

struct GlTexture {
  const GlObject& id() const { return target ? target->color() : *picture; }

  std::optional<GlObject> picture;
  std::optional<GlTarget> target;
  GLint filter = 0;
  float anisotropy = 1;
};

namespace {

constexpr float kAnisotropy = 4;
// The software rasteriser works on vertices in the calling thread and starts on pixels only at a
// flush. One every so many triangles has both going at once, and the fewer, the less waits in
// memory: 2,000 took 4 MiB off the peak at no cost that the frame showed.
constexpr int kFlushEvery = 2000;

// The driver's copies leave out what most meshes need not keep: texture coordinates that are all
// zero, and the upper half of indices that stay below 65,536. Position, normal and colour lie where
// they do with or without coordinates, so that the driver sets up the same fetching for both.
constexpr size_t kColorAt = offsetof(Vertex, uv);
constexpr size_t kUvAt = kColorAt + sizeof(Rgba);
constexpr size_t kStrideWithoutUvs = kUvAt;
static_assert(offsetof(Vertex, normal) + sizeof(Vec3) == kColorAt);
static_assert(kUvAt + sizeof(Vec2) == sizeof(Vertex));

size_t StrideOf(const GlMesh& mesh) { return mesh.uvs ? sizeof(Vertex) : kStrideWithoutUvs; }
size_t IndexSize(const GlMesh& mesh) {
  return mesh.indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
}

bool HasUvs(std::span<const Vertex> vertices) {
  return std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.uv != Vec2(0); });
}

void Attribute(GLuint index, GLint count, GLenum type, const GlMesh& mesh, size_t offset) {
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(StrideOf(mesh)),
                        reinterpret_cast<const void*>(offset));
}

// Copies a vector by its floats, as GLM's are not trivially copyable.
template <int N>
void Put(std::byte* to, const glm::vec<N, float>& from) {
  std::memcpy(to, glm::value_ptr(from), sizeof from);
}

std::vector<std::byte> Packed(const GlMesh& mesh, std::span<const Vertex> vertices) {
  const size_t stride = StrideOf(mesh);
  std::vector<std::byte> bytes(vertices.size() * stride);
  std::byte* to = bytes.data();
  for (const Vertex& vertex : vertices) {
    Put(to, vertex.position);
    Put(to + offsetof(Vertex, normal), vertex.normal);
    std::memcpy(to + kColorAt, &vertex.color, sizeof vertex.color);
    if (mesh.uvs) Put(to + kUvAt, vertex.uv);
    to += stride;
  }
  return bytes;
}

std::vector<std::byte> Packed(const GlMesh& mesh, std::span<const uint32_t> indices) {
  if (mesh.indexType == GL_UNSIGNED_INT) {
    const auto bytes = std::as_bytes(indices);
    return {bytes.begin(), bytes.end()};
  }
  std::vector<std::byte> bytes(indices.size() * sizeof(uint16_t));
  for (size_t i = 0; i < indices.size(); ++i) {
    const auto index = static_cast<uint16_t>(indices[i]);
    std::memcpy(&bytes[i * sizeof index], &index, sizeof index);
  }
  return bytes;
}

void Send(GLenum buffer, const std::vector<std::byte>& bytes, GLenum usage) {
  glBufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void SendPart(GLenum buffer, const std::vector<std::byte>& bytes, size_t offset) {
  if (bytes.empty()) return;
  glBufferSubData(buffer, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes.size()),
                  bytes.data());
}

// Each pixel the mean of the two by two that it covers; an odd last row or column is left out.
Picture Halved(const Picture& picture) {
  Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    const int top = std::min(2 * y, picture.height - 1),
              bottom = std::min(top + 1, picture.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, picture.width - 1),
                right = std::min(left + 1, picture.width - 1);
      const Rgba corners[]{picture.At(left, top), picture.At(right, top), picture.At(left, bottom),
                           picture.At(right, bottom)};
      const auto mean = [&](uint8_t Rgba::*channel) {
        int sum = 2;
        for (const Rgba& corner : corners) sum += corner.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      for (uint8_t Rgba::*channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}) {
        half.At(x, y).*channel = mean(channel);
      }
    }
  }
  return half;
}

template <class T>
class Mapped : public std::span<const T> {
 public:
  Mapped(GLenum buffer, size_t count)
      : std::span<const T>(
            static_cast<const T*>(glMapBufferRange(
                buffer, 0, static_cast<GLsizeiptr>(count * sizeof(T)), GL_MAP_READ_BIT)),
            count),
        buffer_(buffer) {}
  Mapped(const Mapped&) = delete;
  ~Mapped() { glUnmapBuffer(buffer_); }

 private:
  GLenum buffer_;
};

}  // namespace

GlDevice::GlDevice(std::filesystem::path shaderDir, bool windowed, const Quality& quality)
    : context(windowed),
      shaderDir_(std::move(shaderDir)),
      quality_(quality),
      meshArray_(context, GlKind::VertexArray),
      partIndices_(context, GlKind::Buffer),
      cover_({{{.position = {-1, -1, 1}},
               {.position = {1, -1, 1}},
               {.position = {1, 1, 1}},
               {.position = {-1, 1, 1}}},
              {0, 1, 2, 0, 2, 3}}) {
  glBindVertexArray(meshArray_);
  for (const GLuint attribute : {0, 1, 2, 3}) glEnableVertexAttribArray(attribute);
  glVertexAttrib4f(2, 0, 0, 0, 1);  // the coordinates of a mesh that keeps none
}

const GlProgram& GlDevice::Program(const std::string& name, const std::string& vertexDefines,
                                   const std::string& fragmentDefines) {
  return programs_
      .try_emplace(fmt::format("{}\n{}\n{}", name, vertexDefines, fragmentDefines), shaderDir_,
                   name, vertexDefines, fragmentDefines)
      .first->second;
}

void GlDevice::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  const bool changed = !texture.picture_.pixels.empty();
  if (!texture.gl_ || !texture.gl_->id().BelongsTo(context)) {
    texture.gl_ = std::make_shared<GlTexture>();
    if (!changed) {
      texture.gl_->target.emplace(
          context, GlTarget::Layout{glm::max(texture.size(), 1), context.targetFormat});
    } else {
      texture.gl_->picture.emplace(context, GlKind::Texture);
    }
  }
  glBindTexture(GL_TEXTURE_2D, texture.gl_->id());
  if (changed) Upload(texture);
  if (texture.gl_->target) return;
  SetFilter(texture);
}

// Halving here spares the software rasteriser compiling a shader for it, which takes longer.
void GlDevice::Upload(const Texture& texture) {
  Picture picture = std::exchange(texture.picture_, {});
  for (int level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    if (!texture.options.mipmaps || picture.pixels.size() == 1) break;
    picture = Halved(picture);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

bool GlDevice::WantsAnisotropy(const Texture& texture) const {
  const TextureOptions& options = texture.options;
  const Anisotropy needs = options.anisotropic ? Anisotropy::PerTexture : Anisotropy::Forced;
  return options.mipmaps && quality_.anisotropy >= needs;
}

void GlDevice::SetFilter(const Texture& texture) {
  const TextureOptions& options = texture.options;
  const GLint mipmapped =
      quality_.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  const GLint filter = options.mipmaps ? mipmapped : GL_LINEAR;
  if (std::exchange(texture.gl_->filter, filter) != filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  }
  const float anisotropy =
      WantsAnisotropy(texture) ? std::min(kAnisotropy, context.maxAnisotropy) : 1;
  if (std::exchange(texture.gl_->anisotropy, anisotropy) != anisotropy) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  }
}

GlTarget& GlDevice::TargetOf(const RenderTexture& texture) {
  Bind(texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  return *texture.gl_->target;
}

// All meshes share one vertex array, which the driver keeps a few kilobytes for each of.
void GlDevice::Bind(const GlMesh& mesh) {
  glBindVertexArray(meshArray_);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  Attribute(0, 3, GL_FLOAT, mesh, offsetof(Vertex, position));
  Attribute(1, 3, GL_FLOAT, mesh, offsetof(Vertex, normal));
  Attribute(3, 4, GL_UNSIGNED_BYTE, mesh, kColorAt);
  if (mesh.uvs) {
    glEnableVertexAttribArray(2);
    Attribute(2, 2, GL_FLOAT, mesh, kUvAt);
  } else {
    glDisableVertexAttribArray(2);
  }
}

void GlDevice::Upload(Mesh& mesh) {
  if (!mesh.gl_ || !mesh.gl_->vertices.BelongsTo(context)) {
    mesh.gl_ = std::make_shared<GlMesh>(context);
    mesh.allChanged_ = true;
  }
  GlMesh& gl = *mesh.gl_;
  const Mesh::Changed vertices = std::exchange(mesh.changedVertices_, {});
  const Mesh::Changed indices = std::exchange(mesh.changedIndices_, {});
  const auto part = [](const auto& items, const Mesh::Changed& changed) {
    return std::span(items).subspan(std::min(changed.begin, changed.end),
                                    changed.end - std::min(changed.begin, changed.end));
  };
  const std::span<const Vertex> changedVertices = part(mesh.data_.vertices, vertices);
  if (!gl.uvs && HasUvs(changedVertices)) mesh.allChanged_ = true;
  if (!std::exchange(mesh.allChanged_, false)) {
    Bind(gl);
    SendPart(GL_ARRAY_BUFFER, Packed(gl, changedVertices), vertices.begin * StrideOf(gl));
    SendPart(GL_ELEMENT_ARRAY_BUFFER, Packed(gl, part(mesh.data_.indices, indices)),
             indices.begin * IndexSize(gl));
    return;
  }
  gl.uvs = HasUvs(mesh.data_.vertices);
  gl.indexType = mesh.data_.vertices.size() <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  Bind(gl);
  const GLenum usage = mesh.Version() > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  Send(GL_ARRAY_BUFFER, Packed(gl, mesh.data_.vertices), usage);
  Send(GL_ELEMENT_ARRAY_BUFFER, Packed(gl, mesh.data_.indices), usage);
  gl.vertexCount = mesh.data_.vertices.size();
  mesh.uploadedTriangles_ = mesh.data_.TriangleCount();
  if (mesh.usage_ == Mesh::Usage::DrawOnly) {
    mesh.bounds();
    mesh.data_ = {};
  }
}

// The driver lays out the vertices of an array that changes between draws otherwise than those of
// one that is set once, and it tells the first by the fifth draw that found it changed: the vertex
// stages compiled before then were compiled again after. A stage that reads the position alone
// sees the same layout either way.
void GlDevice::UnsettleVertexArray() {
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  for (int draw = 0; draw < 8; ++draw) Draw(draw % 2 ? nothing_ : otherNothing_);
}

void GlDevice::DrawCover() {
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  Draw(cover_);
}

void GlDevice::Draw(Mesh& mesh) {
  Upload(mesh);
  const int triangles = static_cast<int>(mesh.uploadedTriangles_);
  if (triangles == 0) return;
  Submit(mesh, triangles, mesh.gl_->indexType);
  drawn.triangles += triangles;
  ++drawn.drawCalls;
}

void GlDevice::Sift(Mesh& mesh, Sieve& sieve, const Sieve::Outlook& outlook) {
  Upload(mesh);
  if (mesh.uploadedTriangles_ == 0) return sieve.Sift<uint32_t>({}, {}, outlook);
  const GlMesh& gl = *mesh.gl_;
  const Mapped<std::byte> vertices(GL_ARRAY_BUFFER, gl.vertexCount * StrideOf(gl));
  const Sieve::Positions positions{vertices.data(), StrideOf(gl), gl.vertexCount};
  const size_t indices = mesh.uploadedTriangles_ * 3;
  if (gl.indexType == GL_UNSIGNED_SHORT) {
    sieve.Sift(positions, Mapped<uint16_t>(GL_ELEMENT_ARRAY_BUFFER, indices), outlook);
  } else {
    sieve.Sift(positions, Mapped<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices), outlook);
  }
  drawn.triangles += static_cast<int>(mesh.uploadedTriangles_);
  ++drawn.drawCalls;
}

void GlDevice::DrawPart(const Mesh& mesh, std::span<const uint32_t> indices) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, partIndices_);
  if (indices.size_bytes() > partBytes_) {
    partBytes_ = indices.size_bytes() * 2;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, partBytes_, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indices.size_bytes(), indices.data());
  Submit(mesh, static_cast<int>(indices.size() / 3), GL_UNSIGNED_INT);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gl_->indices);
}

void GlDevice::Submit(const Mesh& mesh, int triangles, GLenum indexType) {
  glDrawRangeElements(GL_TRIANGLES, 0, mesh.gl_->vertexCount - 1, triangles * 3, indexType,
                      nullptr);
  unflushed_ += triangles;
  if (unflushed_ >= kFlushEvery) Flush();
}

// Each flush's triangles wait in memory for the pixel threads. Waiting for the oldest of the last
// two bounds how much waits, and keeps the threads fed.
void GlDevice::Flush() {
  if (!context.software) return;
  if (GLsync oldest = std::exchange(flushes_[0], flushes_[1])) {
    glClientWaitSync(oldest, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(oldest);
  }
  flushes_[1] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  unflushed_ = 0;
}

}  // namespace boleia
