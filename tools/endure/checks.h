// The long checks of docs/testing.md. Each prints what it measured, and is true if all was well.
#pragma once

#include <cstdint>

namespace boleia::endure {

struct Run {
  int count = 0;      // of minutes, loads, kills or mutants
  uint64_t seed = 1;  // of the first; a failure names its own, to be run again with a count of 1
  int jobs = 1;       // trials side by side, where the check has trials of its own
  bool verbose = false;
};

bool PlayAtRandom(const Run& run);
bool LoadScenes(const Run& run);
bool KillAtRandom(const Run& run);
bool InterruptWindow(const Run& run);
bool MutateData(const Run& run);
bool MutateSaves(const Run& run);
bool MutatePictures(const Run& run);

}  // namespace boleia::endure
