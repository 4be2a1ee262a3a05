/*
 * Reads a data file whole, swaps one piece of its text and parses the result.
 */
#include "support/data_file.h"

#include <fstream>
#include <sstream>

#include "engine/engine.h"

namespace boleia {

Data DataFile(const std::filesystem::path& path, const std::string& from, const std::string& to) {
  std::stringstream stream;
  stream << std::ifstream(EngineOptions().dataDir / path).rdbuf();
  std::string text = stream.str();
  // Text in which `from` does not occur is parsed unchanged.
  if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return Data::Parse(text, path.filename().string());
}

}  // namespace boleia
