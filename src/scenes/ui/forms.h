// Builders of the larger themed pieces: dialogs, lists, tabs, notices, and controls with a value.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "scenes/ui/kit.h"

namespace boleia {

struct Dialog {
  Object& root;  // bears the name, starts hidden, and dims and blocks all behind it
  Object& body;  // a column under the title
  Text& title;
  Button& close;  // "Fechar"; hides the root
};
// At most 920 by 680, to fit every screen. With a height of 0 it is as tall as what is in it.
Dialog AddDialog(Object& parent, std::string name, std::string title, Vec2 size,
                 std::string icon = {});

// Returns the content, a column that grows with its children; its UiLayout can be made a grid.
Object& AddScrollList(Object& parent, std::string name, const Anchoring& at = {});

struct TabSpec {
  std::string name, caption, icon;
};
// A bar of buttons named as given, over one column each ("<name>Page"), which are returned.
std::vector<Object*> AddTabs(Object& parent, std::string name, const std::vector<TabSpec>& tabs,
                             const Anchoring& at = {});

// A pill with an icon and a message that takes no pointers. The returned text's parent is the pill.
Text& AddNotice(Object& parent, std::string name, std::string message, std::string icon,
                const Anchoring& at, Color accent = Theme::kAmber);
// A notice at the top of the screen that is hidden until its Show.
Toast& AddToast(Object& parent, std::string name, std::string icon = "information");

Slider& AddSlider(Object& parent, std::string name, const Anchoring& at, float min = 0,
                  float max = 1);
Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options,
                      const Anchoring& at = {});
TextField& AddTextField(Object& parent, std::string name, std::string placeholder,
                        const Anchoring& at = Tall(Theme::kTouch));

// Lines of a column: a caption on the left and a control, which bears the name, on the right.

// Returns the right-hand part, a row, for controls of any kind.
Object& AddFormRow(Object& parent, const std::string& name, std::string caption);
Slider& AddSliderRow(Object& parent, const std::string& name, std::string caption, float min = 0,
                     float max = 1);
Toggle& AddToggleRow(Object& parent, std::string name, std::string caption);
// Buttons side by side, named "<name>[0]" onwards. Colour the chosen one's face Theme::kChosen.
std::vector<Ref<Button>> AddChoiceRow(Object& parent, const std::string& name, std::string caption,
                                      const std::vector<std::string>& choices);

}  // namespace boleia
