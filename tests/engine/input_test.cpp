/*
 * Feeds raw events to an Input and reads back keys, touches, axes and typed text. The fixture's
 * Frame pushes its events in order and then begins a frame of 0.1 s, so the checks after it see
 * the state of that frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace boleia {
namespace {

using namespace input_event;

struct InputTest : testing::Test {
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) input.Push(event);
    input.BeginFrame(0.1f);
  }
  Input input;
};

TEST_F(InputTest, AClickFasterThanAFrameIsStillAPressAndThenARelease) {
  // Both changes arrive in one frame, yet the release is held back to the next, so code that looks
  // once a frame misses neither. The mouse button also counts as a touch, which stays listed for
  // its final frame as Ended.
  Frame({MouseMove{{5, 6}}, KeyChange{Key::Mouse0, true}, KeyChange{Key::Mouse0, false}});
  EXPECT_TRUE(input.KeyPressed(Key::Mouse0));
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Began);
  EXPECT_EQ(input.Touches()[0].position, Vec2(5, 6));
  Frame();
  EXPECT_TRUE(input.KeyReleased(Key::Mouse0));
  EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Ended);
  Frame();
  EXPECT_TRUE(input.Touches().empty());
}

// The pointer that reaches for the buttons must not swing the view on its way.
TEST_F(InputTest, TheMouseLooksRoundOnlyWhileItDrags) {
  Frame({MouseMove{{5, 5}, {30, -20}}});
  EXPECT_EQ(input.Axis("Mouse X"), 0);
  EXPECT_EQ(input.MousePosition(), Vec2(5, 5));
  Frame({KeyChange{Key::Mouse0, true}});
  Frame({MouseMove{{35, 5}, {30, -20}}});
  // An axis reads a tenth of the movement: 30 gives 3.
  EXPECT_EQ(input.Axis("Mouse X"), 3);
  EXPECT_EQ(input.Axis("Mouse Y"), -2);
  Frame({KeyChange{Key::Mouse0, false}});
  Frame({MouseMove{{65, 5}, {30, 0}}});
  EXPECT_EQ(input.Axis("Mouse X"), 0);
}

TEST_F(InputTest, AnAxisEasesOutSnapsThroughTheCentreAndComesBackAtOnce) {
  Frame({KeyChange{Key::UpArrow, true}});
  EXPECT_EQ(input.RawAxis("Vertical"), 1);
  EXPECT_NEAR(input.Axis("Vertical"), 0.3f, 1e-5);
  Frame();
  // Two frames at 0.3 each have brought the axis to 0.6. The opposite key first drops it to zero,
  // so it reads -0.3 and not 0.3.
  Frame({KeyChange{Key::UpArrow, false}, KeyChange{Key::S, true}});
  EXPECT_NEAR(input.Axis("Vertical"), -0.3f, 1e-5);
  Frame();
  Frame();
  Frame({KeyChange{Key::S, false}});
  EXPECT_NEAR(input.Axis("Vertical"), 0, 1e-5) << "from -0.9 in one frame";
}

TEST_F(InputTest, OnScreenInputHearsBothKindsOfKeyAndTheKeyboardOnlyItsOwn) {
  input.onScreen.Tap(Key::Q);
  Frame({KeyChange{Key::E, true}});
  EXPECT_TRUE(input.onScreen.KeyPressed(Key::Q) && input.onScreen.KeyPressed(Key::E));
  EXPECT_FALSE(input.KeyHeld(Key::Q));
  // A tap needs no release event: the key goes up by itself a frame later.
  Frame();
  EXPECT_TRUE(input.onScreen.KeyReleased(Key::Q));
}

TEST_F(InputTest, NeitherTypingNorLosingFocusLeavesAnythingHeld) {
  input.typing = true;
  Frame({KeyChange{Key::W, true}, Text{"w"}, Finger{3, {1, 1}}});
  EXPECT_FALSE(input.KeyHeld(Key::W));
  EXPECT_EQ(input.TypedText(), "w");
  // W went down while typing and no release has come, yet it must not count as held once typing
  // ends.
  input.typing = false;
  Frame({FocusLost{}});
  EXPECT_FALSE(input.KeyHeld(Key::W));
  EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Cancelled);
}

}  // namespace
}  // namespace boleia
