// The preferences on disk: an SQLite database with a write-ahead log, so that a commit is whole or
// absent whenever the process dies, and a backup for when something else damages it.
#pragma once

#include "engine/platform/preferences.h"

namespace boleia {

class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& folder);
  // Renews the backup.
  ~SaveFile();

  // Never fails. A damaged save is set aside, and the backup or nothing takes its place.
  Preferences::Entries Load();
  // The changed entries, in one transaction. Throws std::runtime_error if it cannot.
  void Commit(const Preferences::Entries& entries);

 private:
  class Database;

  Preferences::Entries Recover(std::string_view damage);
  void OpenForWriting();
  void SetAside();
  void BackUp();

  std::filesystem::path path_;
  std::filesystem::path backup_;
  std::unique_ptr<Database> database_;
  // Why the file must be left alone, if it must.
  std::string untouchable_;
};

}  // namespace boleia
