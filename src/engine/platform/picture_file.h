// Pictures in files.
#pragma once

#include <filesystem>

#include "engine/core/picture.h"

namespace boleia {

// Throws if the file can't be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace boleia
