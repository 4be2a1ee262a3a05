#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace boleia {
namespace {

// Separate stages need the later version.
constexpr std::string_view kVersion = "#version 300 es\n", kStageVersion = "#version 310 es\n";
constexpr std::string_view kPreamble =
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("Can't read {}", file.string()));
  constexpr std::string_view kInclude = "#include \"";
  std::string source = "#line 1\n";
  int number = 1;
  for (std::string line; std::getline(stream, line); ++number) {
    if (line.starts_with(kInclude)) {
      const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      line = fmt::format("{}#line {}", ReadSource(file.parent_path() / name), number + 1);
    }
    source += line + '\n';
  }
  return source;
}

void Check(GLuint id, GLenum status, auto getValue, auto getLog, const std::string& what) {
  GLint good = 0;
  getValue(id, status, &good);
  if (good) return;
  char message[2048]{};
  getLog(id, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("{}: {}", what, message));
}

void Attach(GLuint program, GLenum stage, const std::filesystem::path& file,
            const std::string& defines, std::string_view version = kVersion) {
  const std::string source =
      fmt::format("{}{}{}\n{}", version, kPreamble, defines, ReadSource(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file.string());
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const std::filesystem::path& folder, const std::string& name,
                     const std::string& defines)
    : id_(glCreateProgram()) {
  Attach(id_, GL_VERTEX_SHADER, folder / (name + ".vert"), defines);
  Attach(id_, GL_FRAGMENT_SHADER, folder / (name + ".frag"), defines);
  glLinkProgram(id_);
  Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, (folder / name).string());
}

GlProgram::GlProgram(const std::filesystem::path& folder, const std::string& name,
                     const std::string& defines, GLenum stage)
    : id_(glCreateProgram()) {
  const bool vertex = stage == GL_VERTEX_SHADER;
  glProgramParameteri(id_, GL_PROGRAM_SEPARABLE, GL_TRUE);
  Attach(id_, stage, folder / (name + (vertex ? ".vert" : ".frag")), defines, kStageVersion);
  glLinkProgram(id_);
  Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, (folder / name).string());
}

GlPipeline::GlPipeline(const GlProgram& vertex, const GlProgram& fragment)
    : vertex_(vertex), fragment_(fragment) {
  glGenProgramPipelines(1, &id_);
  glUseProgramStages(id_, GL_VERTEX_SHADER_BIT, vertex.id());
  glUseProgramStages(id_, GL_FRAGMENT_SHADER_BIT, fragment.id());
}

void GlPipeline::Validate() const {
  glValidateProgramPipeline(id_);
  Check(id_, GL_VALIDATE_STATUS, glGetProgramPipelineiv, glGetProgramPipelineInfoLog, "a pipeline");
}

void GlPipeline::Use() const {
  glUseProgram(0);  // or it would stand in the pipeline's way
  glBindProgramPipeline(id_);
}

StageUniforms GlPipeline::Uniform(const char* name) const {
  return {vertex_.id(), fragment_.id(), vertex_.Uniform(name), fragment_.Uniform(name)};
}

}  // namespace boleia
