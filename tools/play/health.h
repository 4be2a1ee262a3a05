// What must hold at any moment of any game, whatever the player did.
#pragma once

#include <stdexcept>

namespace boleia {

class Player;

// The game is at fault.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every place and every figure on the screen is a number, and no body is under the ground.
void RequireSound(Player& player);
// For when every key and finger is up: no key, widget, pedal or wheel is still held.
void RequireNothingHeld(Player& player);

}  // namespace boleia
