// Seeded random numbers (SplitMix64), the same on every machine and standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace boleia {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint32_t Next() {
    uint64_t x = state_ += 0x9e3779b97f4a7c15;
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
    x = (x ^ x >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((x ^ x >> 31) >> 32);
  }
  // 0 up to, but not including, 1.
  float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // `high` is excluded; an empty range gives `low`.
  int Int(int low, int high) {
    return high > low ? low + static_cast<int>(Next() % static_cast<uint32_t>(high - low)) : low;
  }
  bool Chance(float probability) { return Value() < probability; }
  const auto& Pick(const auto& items) { return items[Int(0, static_cast<int>(std::size(items)))]; }

 private:
  uint64_t state_;
};

}  // namespace boleia
