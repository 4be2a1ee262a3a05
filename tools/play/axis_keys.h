// Holds an eased axis near any value by tapping its two keys, as a keyboard player does.
#pragma once

#include "engine/input/keys.h"

namespace boleia {

class Player;

class AxisKeys {
 public:
  AxisKeys(Player& player, const char* axis, Key negative, Key positive)
      : player_(player), axis_(axis), negative_(negative), positive_(positive) {}
  AxisKeys(const AxisKeys&) = delete;
  ~AxisKeys() { Hold(0); }

  // Once before each frame.
  void Aim(float wanted);

 private:
  void Hold(int direction);

  Player& player_;
  const char* axis_;
  Key negative_, positive_;
  int held_ = 0;
  float owed_ = 0;  // the error so far, which makes the average finer than one tap
};

}  // namespace boleia
