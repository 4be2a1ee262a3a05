// Fetches one http or https address a little at a time. Destroying it abandons the transfer.
#pragma once

#include <memory>
#include <string>

namespace boleia {

class Engine;

class Download {
 public:
  static constexpr int kSecondsAllowed = 20;

  std::string bytes;
  std::string problem;  // for the player; empty if all went well

  // An address with no scheme is taken for https.
  Download(const Engine& engine, const std::string& address, size_t mostBytes);
  Download(const Download&) = delete;
  ~Download();

  // Call once a frame until it returns true.
  bool Poll();

 private:
  struct Transfer;
  static size_t Receive(const char* data, size_t, size_t count, void* download);

  const Engine& engine_;
  size_t mostBytes_;
  double deadline_;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace boleia
