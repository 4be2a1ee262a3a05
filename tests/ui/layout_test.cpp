/*
 * Checks where interface elements end up, in pixels from the bottom left, and that the layout
 * check reports bad forms. Boxes are worked out by hand from the fixture's 1280 by 720 screen, and
 * ExpectBox compares them with a small tolerance. The last tests go through the log and the text
 * of LayoutFaults instead.
 */
#include "support/layout_check.h"
#include "support/test_log.h"
#include "ui/interface_fixture.h"

namespace boleia {
namespace {

using testing::HasSubstr;

void ExpectBox(const Object& object, Vec2 min, Vec2 max) {
  const Box2 box = BoxOf(object);
  EXPECT_LT(Distance(box.min, min) + Distance(box.max, max), 0.01f)
      << object.name << " is " << box.min.x << "," << box.min.y << " to " << box.max.x << ","
      << box.max.y;
}

TEST_F(Interface, AnchorsFollowTheScreenAndScaleWithItsHeight) {
  const Object& map = AddGroup(canvas, "Map", At(Corner::TopRight, {20, 10}, {200, 100}));
  ExpectBox(map, {1060, 610}, {1260, 710});
  // Twice the height doubles sizes and margins: the right edge is 3360 - 2 * 20 = 3320 and the
  // left is 400 less. The extra width changes no size.
  engine.screen = {3360, 1440};
  ExpectBox(map, {2920, 1220}, {3320, 1420});
}

TEST_F(Interface, LayoutsShareRoomAndCloseGaps) {
  Object& row = AddRow(canvas, "Row", At(Corner::BottomLeft, {}, {500, 50}), 10);
  Object& fixed = AddGroup(row, "Fixed", Wide(100));
  AddGroup(row, "First");
  Object& last = AddGroup(row, "Last");
  // Two gaps and the fixed 100 leave 380, so First and Last get 190 each. Without Fixed one gap
  // remains, and (500 - 10) / 2 = 245 puts Last at 255.
  ExpectBox(last, {310, 0}, {500, 50});
  fixed.SetActive(false);
  ExpectBox(last, {255, 0}, {500, 50});

  Object& grid = AddGrid(canvas, "Grid", At(Corner::BottomLeft, {}, {210, 300}), 2, 40, 10);
  for (int i = 0; i < 3; ++i) AddGroup(grid, "Cell");
  // Two columns share 210 less a gap of 10, so cells are 100 wide. The third starts the second
  // row, with its top at 300 - 40 - 10 = 250.
  ExpectBox(*grid.Children()[2], {0, 210}, {100, 250});

  const Dialog dialog = AddDialog(canvas, "Dialog", "", {400, 0});
  const float empty = BoxOf(*dialog.body.Parent()).Extent().y;
  AddGroup(dialog.body, "Line", Tall(70));
  // The frame around the body grows by the line's height and nothing more.
  EXPECT_FLOAT_EQ(BoxOf(*dialog.body.Parent()).Extent().y, empty + 70);
}

TEST_F(Interface, TextWrapsAtSpacesAndThenShrinks) {
  const Text& text = AddLabel(canvas, "Text", "Atenção à próxima saída");
  const TextBlock line = text.Typeset({1000, 30});
  // Counts letters, spaces included, and not bytes: the accented ones take two bytes each in
  // UTF-8.
  EXPECT_EQ(line.letters.size(), 23);
  const TextBlock wrapped = text.Typeset({line.extent.x - 5, 100});
  EXPECT_FLOAT_EQ(wrapped.extent.y, 2 * line.extent.y);
  // A height of 30 has no room for a second line, so the text must get smaller, where the height
  // of 100 above let it wrap.
  const TextBlock shrunk = text.Typeset({line.extent.x - 20, 30});
  EXPECT_LT(shrunk.size, line.size);
  EXPECT_LE(shrunk.extent.x, line.extent.x - 20);
}

TEST_F(Interface, AnUnknownIconIsASceneError) {
  AddIcon(canvas, "Icon", "no-such-thing");
  Frame();
  EXPECT_EQ(TakeLogged(LogLevel::SceneError).size(), 1);
}

TEST_F(Interface, TheLayoutCheckFindsEachFaultButNotBehindADialog) {
  AddButton(canvas, "Left", "A", At(Corner::TopLeft, {}, {500, 60}));
  // Side by side these fit in 1280, but at 1024x768 the scale is 768 / 720, which makes each 533
  // wide, and together they pass 1024.
  AddButton(canvas, "Right", "B", At(Corner::TopRight, {}, {500, 60}));
  AddButton(canvas, "Tiny", "C", Centred({100, 40}));
  AddButton(canvas, "Out", "D", At(Corner::Left, {-20, 0}, {100, 60}));
  // A single long word has no space to wrap at.
  AddButton(canvas, "Wordy", "Inconstitucionalissimamente", At(Corner::Bottom, {}, {100, 60}));
  Frame();
  const std::string faults = LayoutFaults(engine);
  for (const char* fault : {"Right overlaps Canvas/Left at 1024x768\n", "Tiny is too small",
                            "Out is cut off", "Wordy/Label has no room"}) {
    EXPECT_THAT(faults, HasSubstr(fault));
  }

  const Dialog dialog = AddDialog(canvas, "Dialog", "Ajustes", {800, 400}, "settings");
  Object& list =
      AddScrollList(*AddTabs(dialog.body, "Tabs", {{"A", "Som"}, {"B", "Tela"}})[0], "L");
  AddSliderRow(list, "Volume", "Volume");
  AddToggleRow(list, "Music", "Música");
  AddChoiceRow(list, "Steering", "Direção", {"Volante", "Setas"});
  AddDropdown(AddFormRow(list, "Quality", "Qualidade"), "Quality", {"Baixa"});
  AddTextField(list, "Name", "Nome");
  // The faulty buttons are still there. With the dialog open they must no longer be reported, and
  // the form inside it must have no faults of its own.
  dialog.root.SetActive(true);
  Frame();
  EXPECT_EQ(LayoutFaults(engine), "");
}

}  // namespace
}  // namespace boleia
