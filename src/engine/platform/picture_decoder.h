// Pictures from outside the game, which may be anything at all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/picture.h"

namespace boleia {

inline constexpr size_t kLargestPictureFile = 32 << 20;  // bytes

// One of the two is filled.
struct DecodedPicture {
  Picture picture;
  std::string problem;  // for the player
};

// A PNG of any kind or a JPEG, scaled down until neither side is over `largestSide`. Its size is
// checked before it is decoded. Safe on any thread.
DecodedPicture DecodePicture(std::string_view bytes, int largestSide);
DecodedPicture LoadPicture(const std::filesystem::path& file, int largestSide);

}  // namespace boleia
