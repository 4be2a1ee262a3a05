// The player's saved values, by key. Reads and writes go to memory; what changed is committed to
// the save file twice a second, on Flush and on closing.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace boleia {

class SaveFile;

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    Value value;
    bool changed = false;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  // With an empty folder nothing is stored.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  bool Has(std::string_view key) const { return entries_.contains(key); }
  // A key that is missing, or was stored with another type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const Entries& All() const { return entries_; }

  // Writing the value that a key already has costs only the look-up.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  void Flush();
  void Update();
  // A commit has failed. What it held stays in memory and is tried again.
  bool CannotSave() const { return cannotSave_; }

 private:
  template <class T>
  const T* Stored(std::string_view key) const;
  template <class T, class View>
  void Set(std::string_view key, View value);

  Entries entries_;
  std::unique_ptr<SaveFile> file_;
  std::chrono::steady_clock::time_point nextCommit_;
  bool changed_ = false;
  bool cannotSave_ = false;
};

}  // namespace boleia
