// Sets uniforms of the program in use from the engine's own types. Private to the engine.
#pragma once

#include <GLES3/gl31.h>

#include <glm/mat3x3.hpp>

#include "engine/core/color.h"
#include "engine/render/gl/program.h"

namespace boleia {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

inline void SetUniform(GLint at, Vec4 value) { glUniform4fv(at, 1, &value.x); }
inline void SetUniform(GLint at, Color value) { glUniform4fv(at, 1, &value.r); }
inline void SetUniform(GLint at, const Mat4& value) {
  glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x);
}
inline void SetUniform(GLint at, const glm::mat3& value) {
  glUniformMatrix3fv(at, 1, GL_FALSE, &value[0].x);
}

// The same, for both stages of a pipeline, in use or not.
inline void SetUniform(const StageUniforms& at, Vec4 value) {
  if (at.inVertex >= 0) glProgramUniform4fv(at.vertex, at.inVertex, 1, &value.x);
  if (at.inFragment >= 0) glProgramUniform4fv(at.fragment, at.inFragment, 1, &value.x);
}
inline void SetUniform(const StageUniforms& at, Color value) {
  SetUniform(at, Vec4(value.r, value.g, value.b, value.a));
}
inline void SetUniform(const StageUniforms& at, const Mat4& value) {
  if (at.inVertex >= 0) glProgramUniformMatrix4fv(at.vertex, at.inVertex, 1, GL_FALSE, &value[0].x);
  if (at.inFragment >= 0) {
    glProgramUniformMatrix4fv(at.fragment, at.inFragment, 1, GL_FALSE, &value[0].x);
  }
}
inline void SetUniform(const StageUniforms& at, const glm::mat3& value) {
  if (at.inVertex >= 0) glProgramUniformMatrix3fv(at.vertex, at.inVertex, 1, GL_FALSE, &value[0].x);
  if (at.inFragment >= 0) {
    glProgramUniformMatrix3fv(at.fragment, at.inFragment, 1, GL_FALSE, &value[0].x);
  }
}

inline void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace boleia
