/*
 * Writes a picture to disk as an RGBA PNG through libpng's simplified API, and turns a failure
 * into an exception with libpng's own message.
 */
#include "engine/platform/picture_file.h"

#include <fmt/core.h>
#include <png.h>

#include <stdexcept>

namespace boleia {

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A negative stride tells libpng that the bottom row comes first in memory: -16 for a picture 4
  // wide.
  const int bottomRowFirst = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), bottomRowFirst,
                               nullptr)) {
    throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), image.message));
  }
}

}  // namespace boleia
