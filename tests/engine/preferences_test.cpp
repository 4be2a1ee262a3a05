/*
 * Checks that saved values outlast reopening, a damaged file, a full disk and a killed process. A
 * Preferences that lives for a single statement sets a value and closes, and a later one on the
 * same folder reads it back. Where the object lives on, Flush decides when its values reach the
 * disk.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "play/temp_dir.h"
#include "support/test_log.h"

namespace boleia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct PreferencesTest : testing::Test {
  TempDir dir;
  std::filesystem::path save = dir.path / "save.db";
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirOwnTypeOnly) {
  {
    Preferences prefs(dir.path / "not yet made");
    prefs.SetFloat("Dinheiro", 2500);
    prefs.SetInt("Entregas", 3);
    prefs.SetString("'; DROP TABLE preferences", "João 12");
  }
  const Preferences prefs(dir.path / "not yet made");
  EXPECT_EQ(prefs.GetFloat("Dinheiro"), 2500);
  EXPECT_EQ(prefs.GetInt("Dinheiro", -1), -1);
  EXPECT_EQ(prefs.GetInt("Entregas"), 3);
  EXPECT_EQ(prefs.GetString("Entregas", "none"), "none");
  EXPECT_EQ(prefs.GetString("'; DROP TABLE preferences"), "João 12");
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheBackupTakesOver) {
  Preferences(dir.path).SetInt("Entregas", 7);
  int setAside = 0;
  // The second wreck, an empty file, also tests that the first recovery left a usable backup
  // behind. Each wreck is kept under its own number at its full size.
  for (const std::string& wreck : {std::string(5000, 'x'), std::string()}) {
    std::ofstream(save) << wreck;
    EXPECT_EQ(Preferences(dir.path).GetInt("Entregas"), 7);
    EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre(HasSubstr("last good backup")));
    EXPECT_EQ(file_size(dir.path / fmt::format("save.db.damaged-{}", ++setAside)), wreck.size());
  }

  std::ofstream(save) << "not a database at all, nor is its backup";
  std::ofstream(dir.path / "save.db.backup") << "rubbish";
  Preferences(dir.path).SetInt("Multas", 1);
  EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre(HasSubstr("afresh")));
  EXPECT_EQ(Preferences(dir.path).GetInt("Multas"), 1);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndSpoilsNothing) {
  Preferences(dir.path).SetInt("Entregas", 7);
  Preferences prefs(dir.path);
  prefs.Flush();

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // A limit of 1000 bytes per file stands in for the full disk. With SIGXFSZ ignored, a write past
  // it fails instead of ending the process. Only the soft limit is lowered, so it can be raised
  // again.
  const rlimit full{1000, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (const int deliveries : {8, 9}) {
    prefs.SetInt("Entregas", deliveries);
    prefs.Flush();
  }
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(Preferences(dir.path).GetInt("Entregas"), 7);
  // The object still holds 9 from the failed attempts, and this flush writes it now that there is
  // room.
  prefs.Flush();
  EXPECT_EQ(Preferences(dir.path).GetInt("Entregas"), 9);
}

// Commits two equal counters for ever, reporting each value once it is safe.
[[noreturn]] void CountUntilKilled(const std::filesystem::path& folder, int report) {
  Preferences prefs(folder);
  for (int count = prefs.GetInt("a") + 1;; ++count) {
    // The pair is equal in every commit, so a difference found later means a torn one. The count
    // is reported only after Flush, which makes it a lower bound for what is on disk.
    prefs.SetInt("a", count);
    prefs.SetInt("b", count);
    prefs.Flush();
    if (write(report, &count, sizeof count) < 0) _exit(1);
  }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLosesNoCommitAndTearsNone) {
  Random random;
  for (int round = 0; round < 40; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) CountUntilKilled(dir.path, ends[1]);
    // Without this the parent would hold a writing end itself, and the draining loop below would
    // never see the end of the pipe.
    close(ends[1]);
    // Every other kill comes amid the commits; the rest may catch the file being opened.
    int safe = 0;
    if (round % 2) {
      ASSERT_GT(read(ends[0], &safe, sizeof safe), 0);
    }
    usleep(random.Int(0, 4000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &safe, sizeof safe) > 0) continue;
    close(ends[0]);

    const Preferences prefs(dir.path);
    // May be greater: the child can die between a commit and its report.
    EXPECT_GE(prefs.GetInt("a"), safe);
    EXPECT_EQ(prefs.GetInt("a"), prefs.GetInt("b"));
  }
  EXPECT_THAT(TakeLogged(LogLevel::Warning), IsEmpty());
}

}  // namespace
}  // namespace boleia
