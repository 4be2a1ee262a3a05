// A framebuffer to draw into. Private to the engine.
#pragma once

#include <optional>

#include "engine/core/picture.h"
#include "engine/render/gl/context.h"

namespace boleia {

class GlTarget {
 public:
  struct Layout {
    Size size;
    GLenum format = GL_RGBA;  // with samples, only this one
    int samples = 0;
    bool depth = true;

    bool operator==(const Layout&) const = default;
  };

  const Layout layout;

  // Starts black, with its texture bound.
  GlTarget(GlContext& context, const Layout& layout);

  // Gives up the depth buffer, or makes a new one. May leave the target bound.
  void KeepDepth(bool keep);

  GLuint id() const { return framebuffer_; }
  // A texture, unless there are samples.
  const GlObject& color() const { return color_; }

 private:
  GlContext& context_;
  GlObject framebuffer_;
  GlObject color_;
  std::optional<GlObject> depth_;
};

void BindFramebuffer(GLuint framebuffer, Size size);
Picture ReadFramebuffer(GLuint framebuffer, Size size);

}  // namespace boleia
