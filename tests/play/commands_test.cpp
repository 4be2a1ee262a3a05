/*
 * Feeds command text to RunScript and checks the answers and the effect on a small form. The
 * fixture registers that form as a scene and loads it into its Player; its buttons count clicks in
 * one shared counter. Run gives each text fresh streams, keeps the overall result in allOk and
 * returns the answers, while the player and its scene carry over from one Run to the next within a
 * test.
 */
#include "play/commands.h"

#include <gmock/gmock.h>

#include <sstream>

#include "play/player.h"
#include "scenes/ui/forms.h"

namespace boleia {
namespace {

using testing::HasSubstr;

struct Script : testing::Test {
  // A screen of its own, so that these don't follow the game's.
  Script() {
    player.engine.scene.Register("form", [this](Scene& scene) {
      Object& canvas = AddCanvas(scene, "Form");
      const auto button = [&](const char* name, Vec2 at) -> Object& {
        Button& added = AddButton(canvas, name, name, Centred({200, 60}, at));
        added.onClick.Add([this] { ++clicks; });
        return added.object();
      };
      button("Two words", {0, 200});
      button("Under", {0, 100});
      // Added after Under at the same place, so it lies on top and takes the taps meant for that
      // one.
      button("Over", {0, 100});
      // Centred 2000 units to the side, which puts it beyond the screen's edge.
      button("Away", {2000, 0});
      button("Hidden", {0, 0}).SetActive(false);
      AddSlider(canvas, "Volume", Centred({400, 56}, {0, -100}), 0, 10);
      AddTextField(canvas, "Name", "", Centred({400, 56}, {0, -200}));
    });
    player.LoadScene("form");
  }

  std::string Run(const std::string& text, OnFailure onFailure = OnFailure::GoOn) {
    std::istringstream script(text);
    std::ostringstream answers;
    allOk = RunScript(player, script, answers, onFailure);
    return answers.str();
  }

  Player player;
  int clicks = 0;
  bool allOk = false;
};

TEST_F(Script, WorksWidgetsThroughRealEvents) {
  const std::string answers =
      Run("# a comment\n\ntap Two words  # another\nhold Form/Over 0.5\nslide Volume 0.8\n"
          "tap Name\ntype João nº#1\nstate\n");
  EXPECT_TRUE(allOk) << answers;
  // Eight lines, but the comment and the blank one get no answer. The clicks come from the tap and
  // the hold.
  EXPECT_EQ(std::ranges::count(answers, '\n'), 6);
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(player.Get<Slider>("Volume").value, 8, 0.05);
  // The mark inside the typed word is kept, whereas the one after spaces in the first tap began a
  // comment.
  EXPECT_THAT(answers, HasSubstr(R"("Name":"João nº#1")"));
  EXPECT_THAT(answers, HasSubstr(R"("vehicle":null)"));
}

TEST_F(Script, SaysWhyACommandFailed) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap Under", "covered by 'Form/Over'"},
      {"tap Away", "off the screen"},
      {"tap Hidden", "is hidden"},
      {"tap volme", "nearest: Volume"},
      {"slide Over 1", "is no slider"},
      {"type hello", "no text field"},
      {"scene mneu", "nearest: menu"},
      {"key Spcae press", "nearest: Space"},
      {"key W sideways", "down, up or press"},
      {"wait nan", "number of seconds"},
      {"wait -1", "negative"},
      {"wai 1", "nearest: wait"},
      {"place Over", "drives no vehicle"},
      {"shot /no/such/folder/a.png", "a.png"},
  };
  for (const auto& [command, reason] : cases) {
    EXPECT_THAT(Run(command), testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr(reason)));
    EXPECT_FALSE(allOk);
  }
  // A command that fails must not have pressed anything on the way.
  EXPECT_EQ(clicks, 0);
}

TEST_F(Script, AFailureEndsAFileButNotAConversation) {
  Run("tap Hidden\ntap Over\n", OnFailure::Stop);
  EXPECT_EQ(clicks, 0);
  Run("tap Hidden\ntap Over\n", OnFailure::GoOn);
  EXPECT_EQ(clicks, 1);
  // The last command worked, but one failure is enough to make the whole script count as failed.
  EXPECT_FALSE(allOk);
}

}  // namespace
}  // namespace boleia
