// A picture that is decoded without holding up a frame.
#pragma once

#include <future>
#include <optional>

#include "engine/platform/picture_decoder.h"

namespace boleia {

class Engine;

class PendingPicture {
 public:
  // With nobody playing, the work is done in the first Take instead, so that runs repeat.
  PendingPicture(const Engine& engine, std::function<DecodedPicture()> decode);

  // Empty until it is ready. Gives its result once.
  std::optional<DecodedPicture> Take();

 private:
  std::future<DecodedPicture> result_;
};

}  // namespace boleia
