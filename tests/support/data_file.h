// The game's own data files, read as they are or with one mistake put in, for the readers' tests.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/data.h"

namespace boleia {

// The file at `path` below data/, with the first `from` in it made `to`. Its errors name the file
// alone, as the game's do.
Data DataFile(const std::filesystem::path& path, const std::string& from = "",
              const std::string& to = "");

}  // namespace boleia
