/*
 * Works the widgets with fingers, mouse and keys and checks which of them react. Events go in
 * through the fixture's helpers, each followed by a frame, and listeners record clicks, values or
 * words in local variables. Much of it is about what must not happen, such as clicks after a slide
 * or keys left held. Positions are in pixels on a 1280 by 720 screen, with y going up.
 */
#include "ui/interface_fixture.h"

namespace boleia {
namespace {

TEST_F(Interface, AButtonClicksOnlyWhenPressedAndLetGoOnIt) {
  Button& button = AddButton(canvas, "Go", "Ir", Centred({200, 60}));
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Tap(button);
  EXPECT_EQ(clicks, 1);

  Put(CentreOf(button));
  // Tells where the finger came down, not where it is: it is false below for a finger that began
  // outside and slid onto the button.
  EXPECT_TRUE(engine.ui.BeganOnInterface(0));
  Put({10, 10});
  Lift();
  Put({10, 10});
  Put(CentreOf(button));
  EXPECT_FALSE(engine.ui.BeganOnInterface(0));
  Lift();
  Put(CentreOf(button));
  // The finger is still down here; losing focus has to end the press without a click.
  Do(input_event::FocusLost{});
  button.interactable = false;
  Tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, TheMouseHoversAndClicks) {
  Toggle& toggle = AddToggleRow(canvas, "Sound", "Som");
  Do(input_event::MouseMove{CentreOf(toggle)});
  EXPECT_TRUE(toggle.Hovered());
  // Clicks where the last move left the mouse.
  Press(Key::Mouse0);
  EXPECT_TRUE(toggle.isOn);
  Do(input_event::MouseMove{{5, 5}});
  EXPECT_FALSE(toggle.Hovered());
}

TEST_F(Interface, SeveralFingersWorkAtOnce) {
  Button& left = AddButton(canvas, "Left", "", At(Corner::Left, {}, Vec2(100)));
  Button& pedal = AddButton(canvas, "Pedal", "", At(Corner::Right, {}, Vec2(100)));
  left.key = Key::A;
  pedal.key = Key::W;
  Put(CentreOf(left), 1);
  Put(CentreOf(pedal), 2);
  // A second finger on the same pedal: W must stay held until both are lifted.
  Put(CentreOf(pedal), 3);
  Lift(2);
  Frame();
  EXPECT_TRUE(engine.input.onScreen.KeyHeld(Key::A));
  EXPECT_TRUE(engine.input.onScreen.KeyHeld(Key::W));
  Lift(3);
  Frame();
  EXPECT_TRUE(engine.input.onScreen.KeyHeld(Key::A));
  EXPECT_FALSE(engine.input.onScreen.KeyHeld(Key::W));
}

TEST_F(Interface, NothingStaysHeld) {
  const std::pair<const char*, std::function<void(Widget&)>> interruptions[] = {
      {"hidden", [](Widget& widget) { widget.object().SetActive(false); }},
      {"destroyed", [](Widget& widget) { widget.object().Destroy(); }},
      {"dimmed", [](Widget& widget) { widget.interactable = false; }},
      {"focus lost", [&](Widget&) { engine.input.Push(input_event::FocusLost{}); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    auto& wheel = AddGroup(canvas, name).Add<EventTrigger>();
    std::string heard;
    // The word is captured by value because the returned listener outlives the call that made it.
    const auto note = [&](const char* word) { return [&heard, word](auto&) { heard += word; }; };
    wheel.onDown.Add(note("down "));
    wheel.onBeginDrag.Add(note("begin "));
    wheel.onEndDrag.Add(note("end "));
    wheel.onUp.Add(note("up"));
    wheel.onClick.Add(note(" click"));
    Put({100, 100});
    // Moving 50 pixels turns the press into a drag, so the interruption has both a drag and a
    // press to end, in that order and with no click.
    Put({150, 100});
    interrupt(wheel);
    Frame();
    EXPECT_EQ(heard, "down begin end up") << name;
    // The finger leaves after the widget has already been let go, so nothing may be sent twice.
    Lift();
    EXPECT_EQ(heard, "down begin end up") << name;
  }
}

TEST_F(Interface, TheTopmostThingTakesThePointer) {
  Object& above = AddCanvas(engine.scene, "Above", 1);
  const Dialog dialog = AddDialog(above, "Dialog", "Título", {400, 300});
  // This canvas is added last but has no order given, so the dialog on order 1 must still cover
  // it.
  Button& needle = AddButton(AddCanvas(engine.scene, "Later"), "Needle", "", Centred({400, 60}));
  needle.object().SetLocalEuler({0, 0, 45});
  AddLabel(above, "Words", "Só texto");
  Frame();
  // The needle is turned 45 degrees about (640, 360). This point is 141 along it, within its half
  // length of 200; the next is 141 across it, far beyond its half width of 30, though a box around
  // the turned needle would hold both. The label above them takes no pointer.
  EXPECT_EQ(engine.ui.HitAt({740, 460}), &needle.object());
  EXPECT_EQ(engine.ui.HitAt({740, 260}), nullptr);

  dialog.root.SetActive(true);
  EXPECT_TRUE(engine.ui.HitAt({740, 460})->IsWithin(dialog.root));
  Tap(dialog.close);
  EXPECT_FALSE(dialog.root.Active());
}

TEST_F(Interface, DraggingAListScrollsItAndClicksNothing) {
  Object& content = AddScrollList(canvas, "List", Centred({300, 200}));
  int clicked = -1;
  for (int i = 0; i < 10; ++i) {
    // The index is captured by value, since the loop variable is gone when a row is clicked.
    AddButton(content, "Row", "", Tall(56)).onClick.Add([&, i] { clicked = i; });
  }
  const auto& list = *content.GetInParent<ScrollList>();
  for (float y = 300; y <= 700; y += 50) Put({640, y});
  Lift();
  engine.Run(2);
  EXPECT_EQ(clicked, -1);
  // The furthest it can go: ten rows and nine gaps, less the 200 that are visible.
  EXPECT_FLOAT_EQ(list.scrolled, 10 * 56 + 9 * Theme::kGap - 200);

  Tap(Vec2(640, 500));  // a row is there, but clipped
  EXPECT_EQ(clicked, -1);
  Put({640, 280});
  // A move of about 4.5 pixels still counts as a tap, and at the end of the list the last row, 9,
  // is under it.
  Put({642, 284});  // a shaky tap
  Lift();
  EXPECT_EQ(clicked, 9);
}

TEST_F(Interface, ASliderFollowsTheFingerAndReportsOnlyChanges) {
  Slider& slider = AddSlider(canvas, "Level", Centred({400, 56}), 2, 12);
  slider.wholeNumbers = true;
  std::vector<float> heard;
  slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
  for (const float fraction : {0.5f, 0.52f, 1.4f, -0.4f}) Put(slider.PointAt(fraction));
  // Half of 2 to 12 is 7. 0.52 gives 7.2, which rounds to 7 again and isn't reported, and the
  // fractions beyond the ends are held to 12 and 2.
  EXPECT_THAT(heard, testing::ElementsAre(7, 12, 2));
}

TEST_F(Interface, ADropdownOpensWhereThereIsRoomAndClosesOnAnyTap) {
  Dropdown& dropdown = AddDropdown(canvas, "Quality", {"Baixa", "Média", "Alta"},
                                   At(Corner::Bottom, {0, 20}, {300, 56}));
  // Lies right above the dropdown and is added after it, so the open list has to come out on top
  // for its entry to be tapped.
  AddButton(canvas, "Later", "", At(Corner::Bottom, {0, 90}, {300, 200}));
  Tap(dropdown);
  Tap("Alta");
  EXPECT_EQ(dropdown.value, 2);
  EXPECT_FALSE(dropdown.popup->object().Active());
  EXPECT_EQ(engine.ui.VisibleWidgets().front().caption, "Alta");

  Tap(dropdown);
  EXPECT_TRUE(dropdown.popup->object().Active());
  // An empty spot far from the list; the tap closes it without a choice.
  Tap(Vec2(5, 700));
  EXPECT_FALSE(dropdown.popup->object().Active());
}

TEST_F(Interface, ATextFieldEditsLettersAndGivesTheKeyboardBack) {
  TextField& field = AddTextField(canvas, "Name", "Nome");
  field.characterLimit = 4;
  std::string entered;
  field.onEndEdit.Add([&](const std::string& text) { entered = text; });
  Tap(field);
  Do(input_event::Text{"Joãozinho"});
  Press(Key::LeftArrow);
  Press(Key::Backspace);
  Do(input_event::Text{"ç"});
  EXPECT_TRUE(engine.input.typing);
  Press(Key::Return);
  // The limit cuts the input to "João". The arrow steps back over the "o", Backspace removes the
  // whole "ã" and "ç" goes in its place.
  EXPECT_EQ(entered, "Joço");
  EXPECT_FALSE(engine.input.typing);

  Tap(field);
  // Hidden in the middle of editing, the field must still release the keyboard.
  canvas.SetActive(false);
  EXPECT_FALSE(engine.input.typing);
}

TEST_F(Interface, AToastGoesAwayEvenWhilePaused) {
  Toast& toast = AddToast(canvas, "Toast");
  // Stops the game's clock, so the toast's 1 s has to run on real time: still there at 0.9 s, gone
  // at 1.1 s.
  engine.time.scale = 0;
  toast.Show("Pago", 1);
  engine.Run(0.9f);
  EXPECT_TRUE(toast.object().Active());
  engine.Run(0.2f);
  EXPECT_FALSE(toast.object().Active());
}

TEST_F(Interface, EscapeClosesOnlyTheTopDialog) {
  Object& upper = AddDialog(AddCanvas(engine.scene, "Above", 1), "Upper", "A", {400, 300}).root;
  Object& lower = AddDialog(canvas, "Lower", "B", {800, 500}).root;
  upper.SetActive(true);
  lower.SetActive(true);
  // The upper one goes first by its canvas's order, although the lower one was opened last.
  Press(Key::Escape);
  EXPECT_FALSE(upper.Active());
  EXPECT_TRUE(lower.Active());
  Press(Key::Escape);
  EXPECT_FALSE(lower.Active());
}

}  // namespace
}  // namespace boleia
