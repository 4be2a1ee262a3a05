#include "engine/render/gl/target.h"

namespace boleia {
namespace {

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Size size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

GlTarget::GlTarget(GlContext& context, Size size, int samples, GLuint texture)
    : size(size),
      samples(samples),
      framebuffer_(context, GlKind::Framebuffer),
      depth_(context, GlKind::Renderbuffer) {
  // One may be made in the middle of drawing into another.
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, samples);
  if (texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  } else {
    Attach(GL_COLOR_ATTACHMENT0, color_.emplace(context, GlKind::Renderbuffer), GL_RGBA8, size,
           samples);
  }
  constexpr GLfloat kOpaqueBlack[]{0, 0, 0, 1};
  glClearBufferfv(GL_COLOR, 0, kOpaqueBlack);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void BindFramebuffer(GLuint framebuffer, Size size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
}

Picture ReadFramebuffer(GLuint framebuffer, Size size) {
  Picture picture(size.x, size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

}  // namespace boleia
