/*
 * Runs small bodies as trials and checks that a return, an exception, an abort and a hang each
 * come back as a verdict with a text, and that a pool gathers such verdicts in a tally.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "endure/trial.h"

namespace boleia::endure {
namespace {

// However a try ends, the check must hear of it: a harness that calls a crash a pass hides faults.
TEST(Trials, TellHowEachTryEnded) {
  struct Case {
    const char* what;
    Trial::Body body;
    bool passed;
    const char* text;
  };
  const Case cases[] = {
      {"returns", [] { return std::string("fine"); }, true, "fine"},
      {"throws", []() -> std::string { throw std::runtime_error("no fuel"); }, false, "no fuel"},
      {"aborts", []() -> std::string { std::abort(); }, false, "Aborted"},
      {"hangs",
       [] {
         std::this_thread::sleep_for(std::chrono::seconds(5));
         return std::string("woke");
       },
       false, "hung"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The limit of 1 is far below the sleeper's 5 seconds, so it must be cut off before it can
    // answer "woke".
    const Outcome outcome = Trial(endure::Run{}, 1, c.body).Wait();
    EXPECT_EQ(outcome.passed, c.passed);
    EXPECT_TRUE(outcome.text.starts_with(c.text)) << outcome.text;
  }
}

TEST(Trials, APoolRunsEveryTryAndFailsIfOneFailed) {
  const endure::Run run{.jobs = 2};
  Tally tally;
  {
    Pool pool(run, tally);
    // Five tries share two jobs, so some must wait for a free one. Only try 3 throws, hence 4 fine
    // and 1 failed.
    for (int i = 0; i < 5; ++i) {
      pool.Start(i, "try", 10, [i]() -> std::string {
        if (i == 3) throw std::runtime_error("broke");
        return "fine";
      });
    }
    // The tally is complete only once the pool has finished.
    pool.Finish();
  }
  testing::internal::CaptureStdout();
  EXPECT_FALSE(tally.Report("tries"));
  const std::string report = testing::internal::GetCapturedStdout();
  EXPECT_NE(report.find("4 fine"), std::string::npos) << report;
  EXPECT_NE(report.find("1 failed"), std::string::npos) << report;
}

}  // namespace
}  // namespace boleia::endure
