// A try at the game in a process of its own, so that a crash or a hang is only a result.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  friend class Pool;

  Outcome Ended(int status);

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

// Runs trials side by side, at most run.jobs at once, and tallies each as it ends.
class Pool {
 public:
  Pool(const Run& run, Tally& tally) : run_(run), tally_(tally) {}
  // Stops those still running, as when a check gives up half way.
  ~Pool();

  void Start(uint64_t seed, const std::string& subject, int secondsAllowed,
             const Trial::Body& body);
  void Finish();

 private:
  struct Running {
    uint64_t seed;
    std::string subject;
    std::unique_ptr<Trial> trial;
  };

  void FinishOne();

  const Run& run_;
  Tally& tally_;
  std::vector<Running> running_;
};

}  // namespace boleia::endure
