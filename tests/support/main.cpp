#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "support/test_log.h"

namespace boleia {
namespace {

std::map<LogLevel, std::vector<std::string>> logged;

class FailOnSceneError : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    const auto errors = TakeLogged(LogLevel::SceneError);
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " scene errors, first: " << errors[0];
    logged.clear();
  }

  LogTap tap_{[](LogLevel level, std::string_view text) { logged[level].emplace_back(text); }};
};

}  // namespace

std::vector<std::string> TakeLogged(LogLevel level) { return std::exchange(logged[level], {}); }

}  // namespace boleia

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Owned by the tests, so that a process forked in one may exit whenever it likes.
  testing::UnitTest::GetInstance()->listeners().Append(new boleia::FailOnSceneError);
  return RUN_ALL_TESTS();
}
