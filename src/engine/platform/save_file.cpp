/*
 * Stores the preferences in an SQLite file and brings them back even when that file is damaged.
 * Load opens the database, checks and reads it, renews the backup and closes it again; the first
 * Commit reopens it, and it stays open until a commit fails or the object goes. Errors come in two
 * kinds: Damaged leads to Recover, which replaces the file, while any other error in Load fills
 * `untouchable_`, after which each Commit throws. New files are built under another name and
 * renamed into place, so a half-written one is never taken for the real one.
 */
#include "engine/platform/save_file.h"

#include <sqlite3.h>

#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace boleia {
namespace {

namespace fs = std::filesystem;

// Derives from runtime_error, so Load has to catch it first, or damage would pass for a file that
// cannot be opened.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Appends without a separator: "save.db" and ".backup" give "save.db.backup".
fs::path With(fs::path path, std::string_view suffix) { return path += suffix; }

std::string TextOf(sqlite3_stmt* row, int column) {
  // The text is fetched before its length, since fetching may convert the column and change the
  // byte count.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::optional<Preferences::Value> ValueOf(sqlite3_stmt* row, int column) {
  // Asked before any value is read, because a conversion can leave the column's type undefined.
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  if (type == SQLITE_TEXT) return TextOf(row, column);
  const auto real = static_cast<float>(sqlite3_column_double(row, column));
  // Nulls, blobs and reals that are not finite as a float give nothing, and ReadAll skips their
  // keys.
  if (type == SQLITE_FLOAT && std::isfinite(real)) return real;
  return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int at, int value) { sqlite3_bind_int(statement, at, value); }
void Bind(sqlite3_stmt* statement, int at, float value) {
  sqlite3_bind_double(statement, at, value);
}
void Bind(sqlite3_stmt* statement, int at, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, which BackUp needs: its path string is gone
  // before the statement runs.
  sqlite3_bind_text(statement, at, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// A URI that opens the file without locks or side files, as a read-only folder needs.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  // Every byte is escaped, so that a '?' or '#' in the path cannot end the file name: "/a?"
  // becomes "%2F%61%3F".
  for (const unsigned char byte : fs::absolute(path).string()) uri += fmt::format("%{:02X}", byte);
  return uri + "?immutable=1";
}

}  // namespace

// Owns one connection and turns SQLite's result codes into exceptions. Statements must be gone
// before it closes, or sqlite3_close refuses; here they are locals of the methods that use them.
class SaveFile::Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // Kept before the check, because a failed open usually still yields a handle, which holds the
    // message and must be closed.
    handle_.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, 50);
  }

  static Preferences::Entries ReadImmutable(const fs::path& path) {
    return Database(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
  }

  // Closing would otherwise fold the log into a file that may be damaged, and delete it.
  void LeaveLogAlone() {
    sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }

  void Run(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }

  // True while there is a row.
  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
  }

  Preferences::Entries ReadAll() {
    // Stops at the first fault found; a sound database gives the single row "ok".
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextOf(check.get(), 0) != "ok") throw Damaged("its contents are corrupt");
    Preferences::Entries entries;
    for (const Statement rows = Prepare("SELECT key, value FROM preferences"); Step(rows);) {
      // The entry's `changed` stays false, so what was just read is not written back by the next
      // commit.
      if (auto value = ValueOf(rows.get(), 1)) entries[TextOf(rows.get(), 0)] = {*value};
    }
    return entries;
  }

  void Write(const Preferences::Entries& entries) {
    // Takes the write lock at once, so a busy file shows before any row is written. If a later
    // step throws, the transaction stays open until Commit closes the connection.
    Run("BEGIN IMMEDIATE");
    const Statement put = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    for (const auto& [key, entry] : entries) {
      if (!entry.changed) continue;
      Bind(put.get(), 1, key);
      std::visit([&](const auto& value) { Bind(put.get(), 2, value); }, entry.value);
      Step(put);
      // A statement that has run takes new bindings only after a reset.
      sqlite3_reset(put.get());
    }
    Run("COMMIT");
  }

 private:
  void Check(int result) const {
    if (result == SQLITE_OK) return;
    const std::string message = sqlite3_errmsg(handle_.get());
    // Our statements are fixed, so a plain error means that the table is not what we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
      throw Damaged(message);
    }
    // A locked file or a full disk says nothing about the contents, so it must not lead to the
    // save being replaced.
    throw std::runtime_error(message);
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, &sqlite3_close};
};

// `backup_` is made from `path_`, which must therefore stay declared before it.
SaveFile::SaveFile(const fs::path& folder)
    : path_(fs::absolute(folder) / "save.db"), backup_(With(path_, ".backup")) {}

// Does nothing unless a commit has left the database open.
SaveFile::~SaveFile() { BackUp(); }

Preferences::Entries SaveFile::Load() {
  std::error_code unreachable;
  if (!fs::exists(path_, unreachable)) return {};
  try {
    database_ = std::make_unique<Database>(path_, SQLITE_OPEN_READWRITE);
    Preferences::Entries entries = database_->ReadAll();
    // Only after ReadAll has passed the contents, so that a corrupt save cannot replace a good
    // backup.
    BackUp();
    database_.reset();
    return entries;
  } catch (const Damaged& damage) {
    // Must come before the connection closes, so that SetAside still finds the log. There is no
    // connection if opening itself failed.
    if (database_) database_->LeaveLogAlone();
    database_.reset();
    return Recover(damage.what());
  } catch (const std::runtime_error& error) {
    // Whatever this cannot see, such as the log, must not be overwritten later.
    database_.reset();
    untouchable_ = error.what();
  }
  try {
    return Database::ReadImmutable(path_);
  } catch (const std::runtime_error&) {
    return {};
  }
}

// Reads the backup before touching any file, and returns its entries even if the files cannot then
// be replaced; in that case later commits throw.
Preferences::Entries SaveFile::Recover(std::string_view damage) {
  Preferences::Entries entries;
  try {
    entries = Database::ReadImmutable(backup_);
  } catch (const std::runtime_error&) {
    // No good backup: start afresh.
  }
  LogWarning("The save {} is damaged ({}). Setting it aside and starting {}.", path_.string(),
             damage, entries.empty() ? "afresh" : "from its last good backup");
  try {
    SetAside();
    const fs::path restored = With(path_, ".new");
    if (entries.empty()) {
      // With no save in place, the next commit creates an empty one.
      fs::remove(path_);
    } else {
      fs::copy_file(backup_, restored, fs::copy_options::overwrite_existing);
      // Replaces the damaged file in one step; until then it is still there for the next start to
      // find.
      fs::rename(restored, path_);
    }
  } catch (const fs::filesystem_error& error) {
    untouchable_ = error.code().message();
  }
  return entries;
}

// A copy, so that dying halfway through a recovery only repeats it.
void SaveFile::SetAside() {
  fs::path aside;
  // Takes the first free number: with ".damaged-1" present, the copy becomes ".damaged-2".
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = With(path_, fmt::format(".damaged-{}", n));
  }
  fs::copy_file(path_, aside);
  // SQLite finds a log by the database's name. Moved, it still belongs to the damaged copy; left
  // behind, it could be taken for the restored file's.
  if (fs::exists(With(path_, "-wal"))) fs::rename(With(path_, "-wal"), With(aside, "-wal"));
  fs::remove(With(path_, "-shm"));
}

void SaveFile::OpenForWriting() {
  if (!untouchable_.empty()) throw std::runtime_error(untouchable_);
  if (!fs::exists(path_)) {
    // Made under another name, so that a save without its table is always a damaged one.
    const fs::path fresh = With(path_, ".new");
    fs::create_directories(path_.parent_path());
    // Remains of an interrupted start, or a log whose database is gone, must not mix with the new
    // file.
    for (const fs::path& leftOver : {fresh, With(path_, "-wal")}) fs::remove(leftOver);
    Database(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        .Run("PRAGMA journal_mode = OFF; CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
    // The temporary connection has closed by now, and with the journal off it leaves no side file
    // behind.
    fs::rename(fresh, path_);
  }
  database_ = std::make_unique<Database>(path_, SQLITE_OPEN_READWRITE);
  // In this mode a commit survives the death of the process. A power cut may lose the latest
  // commits but not the database's consistency.
  database_->Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SaveFile::Commit(const Preferences::Entries& entries) {
  try {
    if (!database_) OpenForWriting();
    database_->Write(entries);
  } catch (const std::runtime_error&) {
    database_.reset();  // rolls back
    throw;
  }
}

// VACUUM INTO writes a compact copy that includes what is still in the log. It refuses a target
// that already has contents, hence the removal first, and the old backup is replaced only once the
// copy is complete.
void SaveFile::BackUp() {
  if (!database_) return;
  try {
    const fs::path fresh = With(backup_, ".new");
    for (const fs::path& leftOver : {fresh, With(fresh, "-journal")}) fs::remove(leftOver);
    const Statement copy = database_->Prepare("VACUUM INTO ?");
    Bind(copy.get(), 1, fresh.string());
    database_->Step(copy);
    fs::rename(fresh, backup_);
  } catch (const std::runtime_error&) {
    // The older backup stays. If the disk is at fault, the next commit says so.
  }
}

}  // namespace boleia
