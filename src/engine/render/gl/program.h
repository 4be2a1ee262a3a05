// Compiled shaders: a pair, or one stage of a pipeline. Private to the engine.
#pragma once

#include <GLES3/gl31.h>

#include <filesystem>
#include <string>

namespace boleia {

class GlProgram {
 public:
  // From `folder`/`name`.vert and .frag, which leave out the #version and precision lines and may
  // #include "another.glsl". `defines` goes before both. Throws with the compiler's message.
  GlProgram(const std::filesystem::path& folder, const std::string& name,
            const std::string& defines);
  // Only the GL_VERTEX_SHADER or GL_FRAGMENT_SHADER stage, for a GlPipeline.
  GlProgram(const std::filesystem::path& folder, const std::string& name,
            const std::string& defines, GLenum stage);

  GLuint id() const { return id_; }
  void Use() const { glUseProgram(id_); }
  // -1 if the shaders don't use it. Look it up once.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;  // goes with the context
};

// A uniform of either stage of a pipeline, or of both.
struct StageUniforms {
  GLuint vertex = 0, fragment = 0;       // programs
  GLint inVertex = -1, inFragment = -1;  // where it is in each
};

// A vertex stage and a fragment stage, each of its own program. A driver may keep much for each
// vertex stage, so that many fragment stages share one. What passes between them must be declared
// alike on both sides.
class GlPipeline {
 public:
  GlPipeline(const GlProgram& vertex, const GlProgram& fragment);

  // Throws if the stages don't fit each other or the state, such as which units samplers read.
  void Validate() const;
  void Use() const;
  StageUniforms Uniform(const char* name) const;
  const GlProgram& fragment() const { return fragment_; }

 private:
  const GlProgram& vertex_;
  const GlProgram& fragment_;
  GLuint id_ = 0;  // goes with the context
};

}  // namespace boleia
