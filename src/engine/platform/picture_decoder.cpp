/*
 * Turns PNG or JPEG bytes into an RGBA picture with its bottom row first, or into a problem for
 * the player. LoadPicture reads a file and passes it to DecodePicture, which chooses a decoder by
 * the leading bytes and shrinks what comes out. Both decoders read the dimensions and test them
 * with Fits before making room for pixels, so a small file that claims a huge size is refused
 * early.
 */
#include "engine/platform/picture_decoder.h"

#include <png.h>
#include <stb_image.h>

#include <fstream>
#include <memory>

namespace boleia {
namespace {

constexpr int64_t kLongestSide = 8192;
constexpr int64_t kMostPixels = 25'000'000;
constexpr const char* kDamaged = "a imagem está incompleta ou danificada";
constexpr const char* kTooLarge = "a imagem é grande demais";

bool Fits(int64_t width, int64_t height) {
  // Both limits matter: 8192 x 8192 passes the first but has some 67 million pixels, while 8192 x
  // 3000 passes both.
  return std::max(width, height) <= kLongestSide && width * height <= kMostPixels;
}

DecodedPicture DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Frees libpng's state on the early returns too, such as the one for a picture that is too
  // large.
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, &png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {{}, kDamaged};
  if (!Fits(image.width, image.height)) return {{}, kTooLarge};

  image.format = PNG_FORMAT_RGBA;
  // Without this flag libpng takes 16-bit files with no colour information for linear light, which
  // would change their brightness.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Picture picture(image.width, image.height);
  // A negative stride makes libpng write the file's top row at the end of the buffer.
  const int bottomRowFirst = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
  // The library is content with a file that stops after its last pixel.
  const bool whole = bytes.rfind("IEND") != bytes.npos;
  if (!whole ||
      !png_image_finish_read(&image, nullptr, picture.pixels.data(), bottomRowFirst, nullptr)) {
    return {{}, kDamaged};
  }
  return {std::move(picture)};
}

DecodedPicture DecodeJpeg(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0;
  // The library would paint what is missing after the last scan grey.
  const bool whole = bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != bytes.npos;
  // The end marker only counts after the last scan, since an embedded thumbnail can bring one of
  // its own earlier in the file.
  if (!whole || !stbi_info_from_memory(data, size, &width, &height, nullptr)) return {{}, kDamaged};
  if (!Fits(width, height)) return {{}, kTooLarge};

  // Asks for four channels whatever the file holds, so that the result can be read as Rgba below.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, size, &width, &height, nullptr, 4), &stbi_image_free);
  if (!pixels) return {{}, kDamaged};
  Picture picture(width, height);
  const auto* rows = reinterpret_cast<const Rgba*>(pixels.get());
  // Turns the rows over to match DecodePng: with a height of 3, the file's row 0 lands at y 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(rows + y * width, width, &picture.At(0, height - 1 - y));
  return {std::move(picture)};
}

// The mean over from up to but not including to. The block must hold at least one pixel, or this
// divides by zero.
Rgba Average(const Picture& picture, Size from, Size to) {
  Vec4 sum(0);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Rgba pixel = picture.At(x, y);
      sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    }
  }
  sum /= 255.0f * (to.x - from.x) * (to.y - from.y);
  return Color{sum.x, sum.y, sum.z, sum.w};
}

Picture Shrunk(Picture picture, int largestSide) {
  const Size full(picture.width, picture.height);
  const int longest = std::max(full.x, full.y);
  if (longest <= largestSide) return picture;
  // Adding half of longest rounds to the nearest, and the outer max keeps thin pictures from
  // vanishing: 4000 x 10 shrunk to 100 gives 100 x 0, raised to 100 x 1.
  const Size size = glm::max((full * std::max(largestSide, 1) + longest / 2) / longest, 1);
  Picture small(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Neighbouring blocks share their edges, so no pixel is skipped or counted twice: 5 pixels
      // shrunk to 2 split into 0..2 and 2..5. As small is no larger than the source, no block is
      // empty.
      small.At(x, y) = Average(picture, Size(x, y) * full / size, Size(x + 1, y + 1) * full / size);
    }
  }
  return small;
}

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes, int largestSide) {
  if (bytes.size() > kLargestPictureFile) return {{}, kTooLarge};
  // This problem stands unless one of the signatures below matches and a decoder replaces it.
  DecodedPicture decoded{{}, "não é uma imagem PNG ou JPEG"};
  if (bytes.starts_with("\x89PNG")) decoded = DecodePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) decoded = DecodeJpeg(bytes);
  if (decoded.problem.empty()) decoded.picture = Shrunk(std::move(decoded.picture), largestSide);
  return decoded;
}

DecodedPicture LoadPicture(const std::filesystem::path& file, int largestSide) {
  std::error_code error;
  const size_t size = std::filesystem::file_size(file, error);  // fails for a pipe or a device
  if (error) return {{}, "o arquivo não foi encontrado"};
  // Tested before the buffer is made, so that an oversized file is neither allocated for nor read.
  if (size > kLargestPictureFile) return {{}, kTooLarge};
  std::string bytes(size, '\0');
  // A short read counts as a failure, for instance when the file has shrunk since its size was
  // taken.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) {
    return {{}, "o arquivo não pôde ser lido"};
  }
  return DecodePicture(bytes, largestSide);
}

}  // namespace boleia
