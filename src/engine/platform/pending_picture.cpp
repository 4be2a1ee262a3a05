/*
 * Runs a decoding job through std::async and lets the caller ask for its result without waiting on
 * a busy thread.
 */
#include "engine/platform/pending_picture.h"

#include "engine/engine.h"

namespace boleia {

PendingPicture::PendingPicture(const Engine& engine, std::function<DecodedPicture()> decode)
    : result_(std::async(engine.options.interactive ? std::launch::async : std::launch::deferred,
                         std::move(decode))) {}

std::optional<DecodedPicture> PendingPicture::Take() {
  // A deferred job reports deferred, not timeout, so get runs it here. After get the future is
  // spent, so Take must not be called again.
  if (result_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return {};
  return result_.get();
}

}  // namespace boleia
