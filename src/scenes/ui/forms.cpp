/*
 * Assembles dialogs, lists, tabs, notices and form controls from the simpler builders of kit.h. A
 * builder adds its objects under the given parent, then a widget such as Slider or Dropdown, and
 * hands that widget references to the parts it works with. The order of the calls matters, as rows
 * and columns lay out their children in the order in which they were added. Callbacks set here
 * hide a dialog's root or switch between the pages of a set of tabs.
 */
#include "scenes/ui/forms.h"

#include "engine/ui/escape_key.h"

namespace boleia {
namespace {

constexpr float kThumbLane = 16;  // beside a list's content

// The title has the default, stretched placement, so it takes the width that the others leave and
// pushes the close button to the right end. AddDialog looks up "Title" and "Fechar" by these
// names.
void AddTitleBar(Object& panel, std::string title, std::string icon) {
  Object& bar = AddRow(panel, "TitleBar", Tall(Theme::kTouch));
  if (!icon.empty()) AddIcon(bar, "Icon", std::move(icon), Wide(40), Theme::kAmber);
  AddLabel(bar, "Title", std::move(title), {}, LabelStyle::Title).size = 32;
  AddRoundButton(bar, "Fechar", "close", Wide(Theme::kTouch), ButtonStyle::Secondary);
  AddImage(panel, "Rule", Tall(1), Theme::kEdge);
}

// Exactly one page ends up active if `chosen` is below the count. `i` may only advance in the last
// statement, since the colour and the page have to see the same index.
void ShowTab(const std::vector<std::pair<Ref<Image>, Ref<Object>>>& tabs, size_t chosen) {
  for (size_t i = 0; const auto& [face, page] : tabs) {
    face->color = i == chosen ? Theme::kChosen : Theme::kControl;
    page->SetActive(i++ == chosen);
  }
}

// Makes one flat row of a dropdown's popup; AddDropdown hands this function to the widget as
// addRow.
Button& AddOption(Object& rows, const std::string& option, bool chosen) {
  Button& row = AddButton(rows, option, option, Tall(Theme::kTouch));
  auto& face = row.object().Require<Image>();
  face.color = chosen ? Theme::kChosen : Theme::kControl;
  face.outline = 0;
  face.gradient.reset();
  face.radius = 10;
  row.object().GetInChildren<Text>()->align.x = 0;
  return row;
}

// Draws one state of a toggle as a whole, track and knob. AddToggleRow puts both states in the
// same spot, and the "Off" one alone starts active, so a new toggle shows as off.
Object& AddSwitch(Object& parent, bool on) {
  Image& track = AddDisc(parent, on ? "On" : "Off", At(Corner::Right, {}, {68, 36}),
                         on ? Theme::kAmber : Theme::kControl);
  // Leaves a rim of 4 all round: (36 - 28) / 2 above and below, and the inset of 4 at the side.
  // For on, At puts the knob's centre at -4 - 14 = -18 from the track's right edge.
  const Anchoring knob = At(on ? Corner::Right : Corner::Left, {4, 0}, Vec2(28));
  AddDisc(track.object(), "Knob", knob, on ? kWhite : Theme::kMuted).shadow = 3;
  track.object().SetActive(!on);
  return track.object();
}

}  // namespace

// The veil is the root and fills the parent, with the panel centred on it, so hiding the root
// takes the dimming and the pointer block away together.
Dialog AddDialog(Object& parent, std::string name, std::string title, Vec2 size, std::string icon) {
  Image& veil = AddImage(parent, std::move(name), {}, kBlack.WithAlpha(0.5f));
  veil.blocksPointers = true;
  Object& root = veil.object();
  root.SetActive(false);

  Object& panel = AddPanel(root, "Panel", Centred(size));
  auto& layout = panel.Add<UiLayout>();
  layout.spacing = Theme::kGap;
  layout.padding = {Theme::kMargin + 4, Theme::kMargin};
  AddTitleBar(panel, std::move(title), std::move(icon));
  Object& body = AddColumn(panel, "Body");
  // A height of 0 makes both layouts fit: the body takes its height from its children, and the
  // panel from the title bar, the rule and the body. With a height such as 400 both stay off, and
  // the body stretches over what the bar leaves.
  layout.fitsContent = body.Require<UiLayout>().fitsContent = size.y == 0;

  // The path has to match the names in AddTitleBar.
  auto& close = panel.Find("TitleBar/Fechar")->Require<Button>();
  close.onClick.Add(Hides(root));
  close.object().Add<ClickedByEscape>();
  return {root, body, panel.Find("TitleBar/Title")->Require<Text>(), close};
}

Object& AddScrollList(Object& parent, std::string name, const Anchoring& at) {
  Object& view = AddGroup(parent, std::move(name), at);
  view.Require<UiRect>().clips = true;
  // Pinned to the top edge with a height of 0, which fitsContent then replaces. The pivot at the
  // top left makes the content grow downwards and takes the 16 off its right side, where the thumb
  // runs.
  Anchoring start = Along(Corner::Top, 0);
  start.pivot = {0, 1};
  start.size.x = -kThumbLane;
  Object& content = AddColumn(view, "Content", start);
  content.Require<UiLayout>().fitsContent = true;

  auto& list = view.Add<ScrollList>();
  list.content = content.Get<UiRect>();
  list.thumb = AddDisc(view, "Thumb", Along(Corner::Right, 5), kWhite.WithAlpha(0.3f))
                   .object()
                   .Get<UiRect>();
  return content;
}

std::vector<Object*> AddTabs(Object& parent, std::string name, const std::vector<TabSpec>& tabs,
                             const Anchoring& at) {
  Object& column = AddColumn(parent, std::move(name), at);
  Object& bar = AddRow(column, "TabBar", Tall(Theme::kTouch), 8);
  std::vector<Object*> pages;
  std::vector<std::pair<Ref<Image>, Ref<Object>>> parts;
  for (const TabSpec& tab : tabs) {
    Button& button = AddButton(bar, tab.name, tab.caption, {}, ButtonStyle::Secondary, tab.icon);
    pages.push_back(&AddColumn(column, tab.name + "Page"));
    parts.emplace_back(button.object().Get<Image>(), pages.back());
  }
  // A second loop, because [=] copies `parts` into each handler: one made in the first loop would
  // know only the tabs added so far and could not hide the later pages. Child i is the button of
  // tab i only as long as the bar holds nothing else.
  for (size_t i = 0; i < parts.size(); ++i) {
    bar.Children()[i]->Require<Button>().onClick.Add([=] { ShowTab(parts, i); });
  }
  // Without this call all the pages would start active at once.
  ShowTab(parts, 0);
  return pages;
}

Text& AddNotice(Object& parent, std::string name, std::string message, std::string icon,
                const Anchoring& at, Color accent) {
  Image& pill = AddImage(parent, std::move(name), at, Theme::kPanel.WithAlpha(0.85f), 28);
  pill.outline = 1;
  pill.outlineColor = accent.WithAlpha(0.6f);
  // With an icon the text starts at 56: the icon's inset of 18, its width of 30 and a gap of 8.
  // `icon` has to be tested before it is moved from below.
  const float left = icon.empty() ? Theme::kMargin : 56;
  Text& text = AddLabel(pill.object(), pill.object().name + "Text", std::move(message),
                        Inset(left, 4, Theme::kMargin, 4), LabelStyle::Body, Corner::Centre);
  AddIcon(pill.object(), "Icon", std::move(icon), At(Corner::Left, {18, 0}, Vec2(30)), accent)
      .leads = text;
  return text;
}

Toast& AddToast(Object& parent, std::string name, std::string icon) {
  Text& label = AddNotice(parent, std::move(name), "", std::move(icon),
                          At(Corner::Top, {0, Theme::kMargin}, {460, Theme::kTouch}));
  // AddNotice returns the text, but it is the pill that must be hidden, or the background and the
  // icon would stay on screen.
  Object& pill = *label.object().Parent();
  pill.SetActive(false);
  auto& toast = pill.Add<Toast>();
  toast.label = label;
  return toast;
}

Slider& AddSlider(Object& parent, std::string name, const Anchoring& at, float min, float max) {
  constexpr float kHandle = 30;
  Object& object = AddGroup(parent, std::move(name), at);
  Anchoring groove = Tall(10);
  // The track is 34 narrower than the control, 17 at each end. A handle centred on the track's end
  // reaches 15 beyond it and so stays 2 inside the control.
  groove.size.x = -kHandle - 4;
  Object& track = AddDisc(object, "Track", groove, Theme::kControl).object();
  Image& filled = AddDisc(track, "Filled", {}, Theme::kAmber);
  Image& handle = AddDisc(track, "Handle", Centred(Vec2(kHandle)), kWhite);
  handle.shadow = 4;

  auto& slider = object.Add<Slider>();
  slider.value = slider.minValue = min;
  slider.maxValue = max;
  slider.track = track.Get<UiRect>();
  slider.filled = filled.object().Get<UiRect>();
  slider.handle = handle.object().Get<UiRect>();
  return slider;
}

Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options,
                      const Anchoring& at) {
  constexpr float kRim = 6;
  Object& object = AddGroup(parent, std::move(name), at);
  AddFace(object, ButtonStyle::Secondary);
  auto& dropdown = object.Add<Dropdown>();
  dropdown.options = std::move(options);
  // The right inset of 48 keeps the text off the arrow, which takes 12 + 30 = 42.
  dropdown.label = AddLabel(object, "Label", "", Inset(18, 3, 48, 3));
  dropdown.addRow = AddOption;
  AddIcon(object, "Icon", "chevron-down", At(Corner::Right, {12, 0}, Vec2(30)), Theme::kAmber);

  Object& popup = AddPanel(object, "Popup", {});
  popup.SetActive(false);
  // Replaces the colour and the radius of 20 that AddPanel gave; its outline, shadow and pointer
  // block remain.
  popup.Require<Image>().color = Theme::kControl;
  popup.Require<Image>().radius = Theme::kRadius;
  dropdown.popup = popup.Get<UiRect>();
  dropdown.popup->floats = true;
  dropdown.rows = AddScrollList(popup, "Options", Inset(0, 0, 2, 0));
  // Gives up the lane of 16 that AddScrollList keeps for the thumb. The 2 here and the padding of
  // 6 still end the rows 8 short of the view's edge, clear of the thumb's 5.
  dropdown.rows->Require<UiRect>().anchoring.size.x = -2;
  auto& layout = dropdown.rows->Require<UiLayout>();
  layout.spacing = 0;
  layout.padding = Vec2(kRim);
  return dropdown;
}

TextField& AddTextField(Object& parent, std::string name, std::string placeholder,
                        const Anchoring& at) {
  Image& well = AddImage(parent, std::move(name), at, Theme::kWell, Theme::kRadius);
  well.outline = 1;
  well.outlineColor = kWhite.WithAlpha(0.25f);
  Object& window = AddGroup(well.object(), "Window", Inset(14, 2, 14, 2));
  window.Require<UiRect>().clips = true;
  // The hint and the label share this rectangle, so typed text appears just where the hint was.
  const Anchoring line = Inset(4, 0, 4, 0);
  Text& hint = AddLabel(window, "Placeholder", std::move(placeholder), line);
  hint.color = Theme::kMuted.WithAlpha(0.7f);

  auto& field = well.object().Add<TextField>();
  field.placeholder = hint.object();
  field.label = AddLabel(window, "Label", "", line);
  // Body text wraps, and a second line would leave this one-line field; a long line runs on and is
  // clipped by the window instead.
  field.label->wrap = false;
  // A child of the label, so it moves along when the label is shifted.
  Image& caret =
      AddImage(field.label->object(), "Caret", At(Corner::Left, {}, {2, 28}), Theme::kAmber);
  field.caret = caret.object().Get<UiRect>();
  return field;
}

// The row is named "<name>Row" to leave the plain name to the control. On a row 500 wide the
// caption ends at 41%, or 205, and the controls begin at 42%, or 210.
Object& AddFormRow(Object& parent, const std::string& name, std::string caption) {
  constexpr float kSplit = 0.42f;
  Object& row = AddGroup(parent, name + "Row", Tall(Theme::kTouch));
  AddLabel(row, name + "Caption", std::move(caption), {.anchorMax = {kSplit - 0.01f, 1}});
  return AddRow(row, "Controls", {.anchorMin = {kSplit, 0}}, 8);
}

Slider& AddSliderRow(Object& parent, const std::string& name, std::string caption, float min,
                     float max) {
  return AddSlider(AddFormRow(parent, name, std::move(caption)), name, {}, min, max);
}

Toggle& AddToggleRow(Object& parent, std::string name, std::string caption) {
  Object& row = AddGroup(parent, std::move(name), Tall(Theme::kTouch));
  // Stops 12 short of the switch, which is 68 wide.
  AddLabel(row, "Label", std::move(caption), Inset(0, 0, 80, 0));
  auto& toggle = row.Add<Toggle>();
  toggle.whenOn = AddSwitch(row, true);
  toggle.whenOff = AddSwitch(row, false);
  return toggle;
}

std::vector<Ref<Button>> AddChoiceRow(Object& parent, const std::string& name, std::string caption,
                                      const std::vector<std::string>& choices) {
  Object& row = AddFormRow(parent, name, std::move(caption));
  std::vector<Ref<Button>> buttons;
  for (const std::string& choice : choices) {
    // The size is read before the push, so the names count from 0 and the number in a name is also
    // the button's index in the result.
    buttons.push_back(
        AddButton(row, name + "[" + std::to_string(buttons.size()) + "]", choice, {}));
  }
  return buttons;
}

}  // namespace boleia
