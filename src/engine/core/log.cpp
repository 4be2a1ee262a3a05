/*
 * Sends each message to a coloured logger on standard error and then to the living taps, in the
 * order they were made. A tap registers a pointer to its own listener and removes it on
 * destruction, so it must stay at one address.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace boleia {
namespace {

struct Output {
  Output() { logger.set_pattern("%T %^%l%$: %v"); }

  spdlog::logger logger{"boleia", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::vector<const LogTap::Listener*> taps;
};

// Never destroyed, so that a message or a tap may still come while the program exits.
Output& TheOutput() {
  static Output& output = *new Output;
  return output;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  // Indexed by LogLevel, so the order must match that enumeration; SceneError becomes critical.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err, spdlog::level::critical};
  TheOutput().logger.log(kLevels[static_cast<int>(level)], message);
  for (const LogTap::Listener* tap : TheOutput().taps) (*tap)(level, message);
}

LogTap::LogTap(Listener listener) : listener_(std::move(listener)) {
  TheOutput().taps.push_back(&listener_);
}

LogTap::~LogTap() { std::erase(TheOutput().taps, &listener_); }

}  // namespace boleia
