// A try at the game in a process of its own, so that a crash or a hang is only a result.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "endure/checks.h"
#include "play/temp_dir.h"

namespace boleia::endure {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

struct Outcome {
  bool passed = false;
  std::string text;
};

class Trial {
 public:
  // Returns a few words on how it went. Anything that it throws is a failure.
  using Body = std::function<std::string()>;

  // Starts at once. The caller has no engine of its own: threads do not survive a fork.
  Trial(const Run& run, int secondsAllowed, const Body& body);

  void Kill();
  Outcome Wait();

 private:
  TempDir folder_;
  pid_t child_ = 0;
};

// Prints failures as they come, and counts the rest by their words.
class Tally {
 public:
  void Add(uint64_t seed, const std::string& subject, const Outcome& outcome);
  // True if none failed.
  bool Report(const std::string& title) const;

 private:
  std::map<std::string, int> passes_;
  int failures_ = 0;
};

}  // namespace boleia::endure
