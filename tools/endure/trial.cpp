/*
 * Runs a body of code in a forked child and turns whatever becomes of it into an outcome. The
 * child leaves its words and its log as files in the trial's folder, and the parent reads them
 * once the child has ended, adding what the exit status tells. A pool keeps several trials going,
 * reaps whichever ends first and hands its outcome to a tally, which prints failures at once and
 * the counts at the end. A trial must be reaped just once, by its own Wait or by the pool.
 */
#include "endure/trial.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

namespace boleia::endure {
namespace {

void Confine(int seconds) {
  // Nothing catches the signal here, so it ends the child, and Ended reports that as "hung".
  alarm(seconds);
#ifndef __SANITIZE_ADDRESS__  // which reserves terabytes
  // Two GiB. Beyond that an allocation fails, which usually ends as a failed trial instead of a
  // machine out of memory.
  constexpr rlimit kMemory{2ul << 30, 2ul << 30};
  setrlimit(RLIMIT_DATA, &kMemory);
#endif
}

Outcome Attempt(const Trial::Body& body) try {
  return {true, body()};
} catch (const std::exception& error) {
  return {false, error.what()};
}

// A sanitiser's finding, if the log holds one.
std::string FindingIn(const std::string& log) {
  // What is not found gives npos, the largest value, so the least of the three is the earliest
  // that was found.
  const size_t at = std::min({log.find("==ERROR"), log.find("runtime error"), log.find("Assert")});
  return at == std::string::npos ? "" : "\n" + log.substr(log.rfind('\n', at) + 1, 2000);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // A file that is missing gives an empty string. Ended relies on this: a killed child leaves no
  // outcome, and a verbose one no log.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

Trial::Trial(const Run& run, int secondsAllowed, const Body& body) {
  // Text still in the buffers would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("cannot start a process");
  // From here on only the child runs.
  if (child_ > 0) return;
  Confine(secondsAllowed);
  if (!run.verbose && !std::freopen((folder_.path / "log").c_str(), "w", stderr)) std::abort();
  const Outcome outcome = Attempt(body);
  WriteFile(folder_.path / "outcome", outcome.text);
  // The child must not return into the caller's code. As exit destroys no local objects, the
  // folder also stays for the parent to read.
  std::exit(outcome.passed ? 0 : 1);
}

void Trial::Kill() { kill(child_, SIGKILL); }

Outcome Trial::Wait() {
  int status = 0;
  waitpid(child_, &status, 0);
  return Ended(status);
}

Outcome Trial::Ended(int status) {
  std::string text = ReadFile(folder_.path / "outcome");
  if (WIFSIGNALED(status))
    text = WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status));
  // Only a normal exit with 0 passes, whatever text was left behind.
  return {status == 0, text + FindingIn(ReadFile(folder_.path / "log"))};
}

void Tally::Add(uint64_t seed, const std::string& subject, const Outcome& outcome) {
  if (outcome.passed) {
    ++passes_[outcome.text];
    return;
  }
  ++failures_;
  fmt::print("FAILED --seed {}: {}: {}\n", seed, subject, outcome.text);
}

Pool::~Pool() {
  for (Running& running : running_) {
    // Killed, then waited for, so that the folder is not removed under a running process. After
    // Finish there is nothing left to stop.
    running.trial->Kill();
    running.trial->Wait();
  }
}

void Pool::Start(uint64_t seed, const std::string& subject, int secondsAllowed,
                 const Trial::Body& body) {
  while (std::ssize(running_) >= std::max(run_.jobs, 1)) FinishOne();
  running_.push_back({seed, subject, std::make_unique<Trial>(run_, secondsAllowed, body)});
}

void Pool::Finish() {
  while (!running_.empty()) FinishOne();
}

void Pool::FinishOne() {
  int status = 0;
  // Takes any child of this process, so no other may be started while a pool has trials running.
  const pid_t ended = waitpid(-1, &status, 0);
  const auto found =
      std::ranges::find(running_, ended, [](const Running& r) { return r.trial->child_; });
  if (found == running_.end()) throw std::runtime_error("a process that no trial started ended");
  // The process is already reaped, so its status is handed over directly; Wait would find nothing
  // to wait for. The tally comes before the erasing, which destroys the trial and its folder.
  tally_.Add(found->seed, found->subject, found->trial->Ended(status));
  running_.erase(found);
}

bool Tally::Report(const std::string& title) const {
  fmt::print("{}: ", title);
  for (const auto& [text, count] : passes_) fmt::print("{} {}, ", count, text);
  fmt::print("{} failed\n", failures_);
  return failures_ == 0;
}

}  // namespace boleia::endure
