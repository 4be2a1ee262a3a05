// Pictures to draw with. A texture reaches the graphics card when it is first drawn and leaves it
// with its last shared_ptr.
#pragma once

#include <memory>
#include <string>

#include "engine/core/picture.h"

namespace boleia {

struct GlTexture;

struct TextureOptions {
  bool repeat = true;  // otherwise the edge goes on
  bool mipmaps = true;
  bool anisotropic = false;  // seen at a grazing angle: a road
};

class Texture {
 public:
  std::string name;
  const TextureOptions options;

  explicit Texture(Picture picture, TextureOptions options = {});

  Size size() const { return size_; }
  void Replace(Picture picture);

 protected:
  explicit Texture(Size size) : options{.repeat = false, .mipmaps = false}, size_(size) {}

 private:
  friend class GlDevice;

  mutable Picture picture_;  // until it is uploaded
  Size size_;
  mutable std::shared_ptr<GlTexture> gl_;
};

// What a camera draws into; black until one has.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(Size size) : Texture(size) {}
};

inline std::shared_ptr<Texture> MakeTexture(Picture picture, TextureOptions options = {}) {
  return std::make_shared<Texture>(std::move(picture), options);
}

}  // namespace boleia
