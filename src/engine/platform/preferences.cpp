/*
 * Keeps the player's values in a map in memory and hands the map to SaveFile when something has
 * changed. Setters mark both the entry and the whole as changed; Update, meant to be called
 * regularly, passes to Flush once the period is over. Flush clears the marks only after a commit
 * has succeeded, so a failed one is repeated with the same entries.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/save_file.h"

namespace boleia {
namespace {

constexpr std::chrono::milliseconds kCommitPeriod{500};

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder) {
  // Without a file, Flush returns early and the values last as long as this object.
  if (folder.empty()) return;
  file_ = std::make_unique<SaveFile>(folder);
  entries_ = file_->Load();
  changed_ = true;  // so that a save which cannot be written is known at once
}

Preferences::~Preferences() { Flush(); }

template <class T>
const T* Preferences::Stored(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second.value);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* stored = Stored<int>(key);
  return stored ? *stored : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* stored = Stored<float>(key);
  return stored ? *stored : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* stored = Stored<std::string>(key);
  return stored ? *stored : std::string(fallback);
}

template <class T, class View>
void Preferences::Set(std::string_view key, View value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    found = entries_.emplace(key, Entry{}).first;
  } else if (const T* stored = std::get_if<T>(&found->second.value); stored && *stored == value) {
    return;
  }
  // Also changes the type: over a stored int 3, SetFloat with 3 finds no float to compare and
  // stores one.
  found->second.value.emplace<T>(value);
  found->second.changed = changed_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set<int>(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // NaN equals nothing, itself included, so Set would take it for a change each time.
  if (std::isfinite(value)) return Set<float>(key, value);
  Log(LogLevel::SceneError, fmt::format("'{}' was not saved: it is not a number", key));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set<std::string>(key, value);
}

void Preferences::Flush() {
  // Set before the attempt, so that a failing commit is retried after 500 ms and not at every
  // Update.
  nextCommit_ = std::chrono::steady_clock::now() + kCommitPeriod;
  if (!file_ || !changed_) return;
  try {
    file_->Commit(entries_);
    for (auto& [key, entry] : entries_) entry.changed = false;
    changed_ = false;
  } catch (const std::runtime_error& error) {
    // The flag is never lowered, so only the first failure is logged.
    if (std::exchange(cannotSave_, true)) return;
    LogWarning("Progress cannot be saved ({}). The game goes on without saving.", error.what());
  }
}

void Preferences::Update() {
  if (changed_ && std::chrono::steady_clock::now() >= nextCommit_) Flush();
}

}  // namespace boleia
