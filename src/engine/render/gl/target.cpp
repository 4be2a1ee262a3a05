/*
 * Makes framebuffers to draw into and binds or reads them. The colour goes to a renderbuffer if
 * there are samples, otherwise to a texture that can be sampled later. The constructor gets its
 * depth buffer through KeepDepth, which can also drop and remake it afterwards.
 */
#include "engine/render/gl/target.h"

namespace boleia {
namespace {

// Works on whichever framebuffer is bound, so the caller binds its own first.
void AttachBuffer(GLenum attachment, GLuint buffer, GLenum format, const GlTarget::Layout& layout) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, layout.samples, format, layout.size.x,
                                   layout.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachTexture(GLuint texture, const GlTarget::Layout& layout) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.format, layout.size.x, layout.size.y, 0, layout.format,
               GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter wants mipmaps; with level 0 alone the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

GlTarget::GlTarget(GlContext& context, const Layout& layout)
    : layout(layout),
      context_(context),
      framebuffer_(context, GlKind::Framebuffer),
      color_(context, layout.samples > 0 ? GlKind::Renderbuffer : GlKind::Texture) {
  // One may be made in the middle of drawing into another.
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (layout.samples > 0) {
    AttachBuffer(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, layout);
  } else {
    AttachTexture(color_, layout);
  }
  // Nothing is held yet, so false returns at once and true attaches a buffer. The new framebuffer
  // stays bound either way, which the clear below relies on.
  KeepDepth(layout.depth);
  constexpr GLfloat kOpaqueBlack[]{0, 0, 0, 1};
  glClearBufferfv(GL_COLOR, 0, kOpaqueBlack);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void GlTarget::KeepDepth(bool keep) {
  // No change means no binding either, so callers can't count on the target being bound
  // afterwards.
  if (keep == depth_.has_value()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (keep) {
    // Takes the sample count from the same layout as the colour, since GL calls a framebuffer with
    // mixed counts incomplete. The new buffer's contents are undefined until cleared.
    AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, depth_.emplace(context_, GlKind::Renderbuffer),
                 GL_DEPTH24_STENCIL8, layout);
  } else {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    depth_.reset();
  }
}

void BindFramebuffer(GLuint framebuffer, Size size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  // A scissor left on would clip clears as well as draws.
  glDisable(GL_SCISSOR_TEST);
}

// Moves the read binding only, so drawing goes on into the same target. GL delivers the bottom row
// first, and the rows are not flipped here.
Picture ReadFramebuffer(GLuint framebuffer, Size size) {
  Picture picture(size.x, size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

}  // namespace boleia
