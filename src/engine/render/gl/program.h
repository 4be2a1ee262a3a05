// A compiled pair of shaders. Private to the engine.
#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

namespace boleia {

class GlProgram {
 public:
  // From `folder`/`name`.vert and .frag, which leave out the #version and precision lines and may
  // #include "another.glsl". The defines go before each stage. Throws with the compiler's message.
  GlProgram(const std::filesystem::path& folder, const std::string& name,
            const std::string& vertexDefines, const std::string& fragmentDefines);

  void Use() const { glUseProgram(id_); }
  // -1 if the shaders don't use it. Look it up once.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;  // goes with the context
};

}  // namespace boleia
