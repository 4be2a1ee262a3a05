/*
 * Hands out indices from one shared counter to the caller and its helper threads.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace boleia {

void ParallelFor(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  const auto drain = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  // Declared after the counter, so they are joined before it goes.
  std::vector<std::jthread> helpers;
  const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
  for (int i = 1; i < threads; ++i) helpers.emplace_back(drain);
  drain();
}

}  // namespace boleia
