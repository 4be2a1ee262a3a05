// A keyframed curve: cubic Hermite between keys, level beyond the first and the last.
#pragma once

#include <vector>

namespace boleia {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

struct Curve {
  std::vector<Keyframe> keys;  // in order of time

  // 0 for a curve without keys.
  float Evaluate(float time) const;
};

}  // namespace boleia
