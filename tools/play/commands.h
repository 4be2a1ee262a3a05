// The scripted player's language: one command a line in, one line of JSON out.
// docs/scripted-player.md lists the commands.
#pragma once

#include <iosfwd>

namespace boleia {

class Player;

enum class OnFailure { Stop, GoOn };

// True if every command succeeded.
bool RunScript(Player& player, std::istream& script, std::ostream& answers, OnFailure onFailure);

}  // namespace boleia
