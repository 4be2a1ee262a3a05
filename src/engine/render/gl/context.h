// An OpenGL ES 3 context, and ownership of the objects in it. Private to the engine.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

namespace boleia {

enum class GlKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

// Objects whose owners have gone. An owner may go while another context is current, or after its
// own has, so nothing is deleted on the spot.
using GlLitter = std::vector<std::pair<GlKind, GLuint>>;

class GlContext {
 public:
  // Takes the window's context, which must be current, or else makes one that needs no display.
  explicit GlContext(bool windowed);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  void MakeCurrent();
  void DeleteLitter();

  int maxSamples = 0;
  float maxAnisotropy = 1;
  bool software = false;  // there is no graphics card behind it
  // For what is drawn into. The software rasteriser copies and stretches BGRA far faster.
  GLenum targetFormat = GL_RGBA;

 private:
  friend class GlObject;

  void* display_ = nullptr;
  void* context_ = nullptr;
  std::shared_ptr<GlLitter> litter_ = std::make_shared<GlLitter>();
};

class GlObject {
 public:
  GlObject(GlContext& context, GlKind kind);
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { litter_->emplace_back(kind_, id_); }

  operator GLuint() const { return id_; }
  bool BelongsTo(const GlContext& context) const { return litter_ == context.litter_; }

 private:
  std::shared_ptr<GlLitter> litter_;
  GlKind kind_;
  GLuint id_ = 0;
};

}  // namespace boleia
