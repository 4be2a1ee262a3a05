// Colours, as they appear on screen (no linear space): floats for tuning, bytes for storage.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace boleia {

// Channels are not limited to 0..1, so a product or a shade may pass 1; the conversion to Rgba is
// what cuts them off.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Lighter or darker, at the same opacity.
  constexpr Color operator*(float shade) const { return {r * shade, g * shade, b * shade, a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Rgba() = default;
  // Implicit, so a Color can be given where an Rgba is expected, at the cost of precision.
  constexpr Rgba(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Rgba&) const = default;

 private:
  // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps
  // the cast in range, so 1.2 gives 255.
  static constexpr uint8_t Byte(float x) { return static_cast<uint8_t>(Clamp01(x) * 255 + 0.5f); }
};

}  // namespace boleia
