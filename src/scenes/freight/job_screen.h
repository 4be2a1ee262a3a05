// What any freight board shows and plays besides its places: the line that says what the job is,
// the loading and payment notices, their sounds, and the truck's mud flaps.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "scenes/vehicles/vehicle.h"

namespace boleia {

class AudioSource;
class GPS;
class JobBoard;
class JobLine;
class Text;

struct JobScreen {
  JobBoard& board;
  GPS& gps;
  JobLine& line;
  Object& prompts;  // canvases
  Object& boards;
};

// Fills the board's truck, mud flaps, times, notices and their sounds. The scene has its GPS.
JobScreen AddJobScreen(JobBoard& board, const Vehicle& truck);

// The amount on the payment notice: "+ R$ 2.500". It starts shown, and is seen with the notice.
Text& AddPayText(const JobScreen& screen, std::string name, std::string text);

// Heard alike from anywhere.
AudioSource& AddJobSound(Object& parent, std::string name, Clip clip);

}  // namespace boleia
