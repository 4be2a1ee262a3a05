/*
 * Takes over a picture and notes its size, when made and at each replacement.
 */
#include "engine/render/texture.h"

namespace boleia {

Texture::Texture(Picture picture, TextureOptions options) : options(options) {
  Replace(std::move(picture));
}

void Texture::Replace(Picture picture) {
  picture_ = std::move(picture);
  size_ = {picture_.width, picture_.height};
}

}  // namespace boleia
