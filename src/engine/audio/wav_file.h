// Recordings as WAV files.
#pragma once

#include <filesystem>

#include "engine/audio/audio.h"

namespace boleia {

// 16-bit PCM. Throws std::runtime_error if the file cannot be written.
void SaveWav(const Recording& recording, const std::filesystem::path& file);

}  // namespace boleia
