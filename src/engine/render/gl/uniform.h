// Sets uniforms of the program in use from the engine's own types. Private to the engine.
#pragma once

#include <GLES3/gl3.h>

#include <glm/mat3x3.hpp>

#include "engine/core/color.h"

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

inline void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace boleia
