// A temporary folder, removed with all that is in it when this goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace boleia {

struct TempDir {
  std::filesystem::path path;

  TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "boleia-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  TempDir(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace boleia
