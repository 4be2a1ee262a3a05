/*
 * Adopts the window's OpenGL context or makes one without a surface, and creates and deletes the
 * objects in it. Only a context made here is kept in `context_`, so for a window's, MakeCurrent
 * and the destructor do nothing. Dropped objects gather in the shared litter until DeleteLitter
 * runs.
 */
#include "engine/render/gl/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>

#include <stdexcept>
#include <string_view>

namespace boleia {
namespace {

bool Mentions(GLenum description, std::string_view word) {
  // Needs a current context, as glGetString otherwise returns null; the constructor checks
  // GL_VERSION before calling this.
  const std::string_view all = reinterpret_cast<const char*>(glGetString(description));
  return all.find(word) != all.npos;
}

// In the order of GlKind.
constexpr struct {
  void (*make)(GLsizei, GLuint*);
  void (*remove)(GLsizei, const GLuint*);
} kCalls[]{{glGenBuffers, glDeleteBuffers},
           {glGenVertexArrays, glDeleteVertexArrays},
           {glGenTextures, glDeleteTextures},
           {glGenRenderbuffers, glDeleteRenderbuffers},
           {glGenFramebuffers, glDeleteFramebuffers}};

}  // namespace

GlContext::GlContext(bool windowed) {
  if (!windowed) {
    // The display is the process's one and only, so it is never terminated.
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    constexpr EGLint kVersion[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    MakeCurrent();
  }
  // A window's context leaves `context_` null, so there only the version string tells whether one
  // is current.
  if ((!windowed && !context_) || !glGetString(GL_VERSION)) {
    throw std::runtime_error("there is no OpenGL ES 3 to draw with");
  }
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  software = Mentions(GL_RENDERER, "llvmpipe");
  // The software rasteriser's own anisotropy can take minutes over one pixel near the horizon.
  if (!software && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
  }
  if (software) targetFormat = GL_BGRA_EXT;
  glDisable(GL_DITHER);
}

GlContext::~GlContext() {
  if (!context_) return;
  // EGL puts off destroying a context for as long as it is current, so it is released first.
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display_, context_);
}

void GlContext::MakeCurrent() {
  if (context_ && eglGetCurrentContext() != context_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
  }
}

void GlContext::DeleteLitter() {
  // This context must be current: names are numbers that count per context, and the same one may
  // belong to a live object in another.
  for (const auto& [kind, id] : *litter_) kCalls[static_cast<int>(kind)].remove(1, &id);
  litter_->clear();
}

// Sharing the list lets an object outlive its context, and BelongsTo tells contexts apart by it.
// The context must be current, since the name is made in whichever one is.
GlObject::GlObject(GlContext& context, GlKind kind) : litter_(context.litter_), kind_(kind) {
  kCalls[static_cast<int>(kind)].make(1, &id_);
}

}  // namespace boleia
