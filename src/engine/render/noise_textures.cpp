/*
 * Paints small pictures from layered gradient noise. A Field sums its octaves once, when it is
 * made; Paint then asks a function for each pixel's colour, which reads one or two fields and
 * scales them around a base value. Seeds are fixed, and fields that share a picture have different
 * ones, so that their patterns do not line up.
 */
#include "engine/render/noise_textures.h"

#include "engine/core/random.h"

namespace boleia {
namespace {

// A square of gradient noise that tiles, about -1..1.
class Field {
 public:
  struct Octaves {
    int coarsest;  // cells across
    int finest;
    float gain;           // of each octave over the one before
    bool billow = false;  // round lumps with creases between them
  };

  Field(int size, uint64_t seed, Octaves octaves) : size_(size), values_(size * size) {
    Random random(seed);
    float strength = 1;
    // Cells double up to and including the finest: 8 to 32 with a gain of 0.8 adds 8, 16 and 32
    // cells at strengths 1, 0.8 and 0.64. The size must be a multiple of each count, or AddOctave
    // would run past its slopes.
    for (int cells = octaves.coarsest; cells <= octaves.finest; cells *= 2) {
      AddOctave(random, cells, strength, octaves.billow && cells > octaves.coarsest);
      strength *= octaves.gain;
    }
  }

  float At(int x, int y) const { return values_[y * size_ + x]; }

 private:
  void AddOctave(Random& random, int cells, float strength, bool billow) {
    std::vector<Vec2> slopes(cells * cells);
    for (Vec2& slope : slopes) slope = Normalized(Vec2(random.Value(), random.Value()) - 0.5f);
    const int span = size_ / cells;
    std::vector<float> along(span), eased(span);
    for (int i = 0; i < span; ++i) {
      // Pixel centres: a span of 4 gives 0.125, 0.375, 0.625 and 0.875. None falls on a cell's
      // corner, where this noise is zero.
      along[i] = (i + 0.5f) / span;
      eased[i] = SmoothStep(0, 1, along[i]);
    }
    for (int y = 0; y < size_; ++y) {
      // The modulo takes the last row of cells back to the first slopes, which makes the field
      // tile; `side` is called with the same wrap across.
      const Vec2 *low = &slopes[y / span * cells], *high = &slopes[(y / span + 1) % cells * cells];
      const float v = along[y % span], up = eased[y % span];
      for (int cell = 0; cell < cells; ++cell) {
        // Along one row, each side's share is a straight line: its slope and its height.
        const auto side = [&](int i) {
          return glm::mix(Vec2(low[i].x, low[i].y * v), Vec2(high[i].x, high[i].y * (v - 1)), up);
        };
        const Vec2 left = side(cell), right = side((cell + 1) % cells);
        float* row = &values_[y * size_ + cell * span];
        for (int i = 0; i < span; ++i) {
          const float value =
              glm::mix(left.x * along[i] + left.y, right.x * (along[i] - 1) + right.y, eased[i]);
          // Folding at zero makes the creases: a value of 0 becomes -0.4 and 0.3 or -0.3 becomes
          // 0.2, so the sum still lies on both sides of zero.
          row[i] += strength * (billow ? std::abs(value) * 2 - 0.4f : value);
        }
      }
    }
  }

  int size_;
  std::vector<float> values_;
};

Picture Paint(int size, auto colorAt) {
  Picture picture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.At(x, y) = colorAt(x, y);
  }
  return picture;
}

}  // namespace

Picture MottlePicture() {
  constexpr int kSize = 512;
  const Field shade(kSize, 1, {8, 256, 1.3f}), dryness(kSize, 2, {4, 32, 0.8f});
  return Paint(kSize, [&](int x, int y) {
    const float grey = 0.5f + shade.At(x, y) * 0.018f, dry = dryness.At(x, y) * 0.022f;
    // Dryness shifts the hue as well: a `dry` of 0.02 adds 0.02 to red and 0.006 to green, and
    // takes 0.004 from blue.
    return Color{grey + dry, grey + dry * 0.3f, grey - dry * 0.2f};
  });
}

Picture CloudPicture() {
  constexpr int kSize = 512;
  const Field thickness(kSize, 7, {8, 256, 0.52f, true}), wisps(kSize, 4, {8, 128, 0.7f});
  return Paint(kSize, [&](int x, int y) {
    return Color{0.5f + thickness.At(x, y) * 0.55f, 0.5f + wisps.At(x, y) * 0.5f, 0};
  });
}

Picture RipplePicture() {
  constexpr int kSize = 128;
  const Field east(kSize, 5, {8, 32, 0.8f}), north(kSize, 6, {8, 32, 0.8f});
  return Paint(kSize, [&](int x, int y) {
    return Color{0.5f + east.At(x, y) * 0.5f, 0.5f + north.At(x, y) * 0.5f, 0};
  });
}

Picture PuffPicture() {
  constexpr int kSize = 64;
  const Field lumps(kSize, 3, {4, 16, 0.6f});
  return Paint(kSize, [&](int x, int y) {
    // Runs from near 0 at the middle to 0.98 or more in the outermost pixels. The fade ends at
    // 0.97, so the picture's border is fully clear and a quad shows no edge.
    const float radius = Length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
    return kWhite.WithAlpha((1 - SmoothStep(0.1f, 0.97f, radius)) * (0.85f + lumps.At(x, y) / 2));
  });
}

}  // namespace boleia
