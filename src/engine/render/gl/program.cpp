#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace boleia {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\n"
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

// Deletes the shader, which lives on while attached.
GLuint Attach(GLuint program, GLenum stage, const std::filesystem::path& file,
              const std::string& defines) {
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, ReadSource(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file.string());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return shader;
}

// A program made from this one's binary, which the driver keeps less of than of one that it has
// linked; 0 if it offers none.
GLuint Reloaded(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return 0;
  std::vector<std::byte> binary(static_cast<size_t>(length));
  GLenum format = 0;
  glGetProgramBinary(program, length, nullptr, &format, binary.data());
  const GLuint reloaded = glCreateProgram();
  glProgramBinary(reloaded, format, binary.data(), length);
  GLint linked = 0;
  glGetProgramiv(reloaded, GL_LINK_STATUS, &linked);
  if (linked) return reloaded;
  glDeleteProgram(reloaded);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const std::filesystem::path& folder, const std::string& name,
                     const std::string& vertexDefines, const std::string& fragmentDefines)
    : id_(glCreateProgram()) {
  const GLuint vertex = Attach(id_, GL_VERTEX_SHADER, folder / (name + ".vert"), vertexDefines);
  const GLuint fragment =
      Attach(id_, GL_FRAGMENT_SHADER, folder / (name + ".frag"), fragmentDefines);
  glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(id_);
  Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, (folder / name).string());
  // A shader that the driver compiled, rather than found in its disk cache, keeps what it was
  // compiled into until it goes: 4 MiB at the first launch.
  for (const GLuint shader : {vertex, fragment}) glDetachShader(id_, shader);
  // What the driver keeps of all the programs: 12 MiB less at the first launch, 3 at later ones.
  if (const GLuint reloaded = Reloaded(id_)) {
    glDeleteProgram(id_);
    id_ = reloaded;
  }
}

}  // namespace boleia
