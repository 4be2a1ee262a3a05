#include "engine/platform/process.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.h"

namespace boleia {
namespace {

// Between fork and exec, where only the system may be called.
[[noreturn]] void Become(char* const* arguments) {
  setsid();
  // Whoever waits for the game's output to end must not wait for this too.
  const int nowhere = open("/dev/null", O_RDWR);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  closefrom(STDERR_FILENO + 1);
  execvp(arguments[0], arguments);
  _exit(127);
}

}  // namespace

void StartDetached(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  // Forking twice leaves the game no child to collect later.
  const pid_t child = fork();
  if (child == 0) {
    if (fork() == 0) Become(arguments.data());
    _exit(0);
  }
  if (child > 0) waitpid(child, nullptr, 0);
}

bool OpenWebAddress(const Engine& engine, const std::string& address) {
  const bool web = address.starts_with("http://") || address.starts_with("https://");
  if (!web || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) return false;
  if (engine.options.interactive) StartDetached({"xdg-open", address});
  return true;
}

void ReturnFreedMemory() { malloc_trim(0); }

void TuneAllocator() {
  mallopt(M_ARENA_MAX, 1);  // or each helper thread leaves a heap of its own behind
  // Larger blocks go straight back to the system, and the heap's pages that they would have
  // touched stay with nothing. Fixed, or it grows; the driver's blocks of triangles, 64 KiB, which
  // it takes and frees every frame, stay below it.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);  // nor what the driver frees at the top of the heap
}

}  // namespace boleia
