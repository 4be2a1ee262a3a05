// Builders of themed interface. Each adds a named child to `parent` and returns its main component,
// whose fields can then be changed. docs/interface.md has an example; forms.h has dialogs, lists
// and the controls that hold a value.
#pragma once

#include <string>

#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "scenes/ui/placement.h"
#include "scenes/ui/theme.h"

namespace boleia {

// Structure.

Object& AddCanvas(Scene& scene, std::string name, int sortOrder = 0);
Object& AddCanvas(Object& parent, std::string name, int sortOrder = 0);
// A bare rectangle. In a row or column, a stretched one is a spring.
Object& AddGroup(Object& parent, std::string name, const Anchoring& at = {});
Object& AddRow(Object& parent, std::string name, const Anchoring& at = {},
               float spacing = Theme::kGap);
Object& AddColumn(Object& parent, std::string name, const Anchoring& at = {},
                  float spacing = Theme::kGap);
// A `rowHeight` of 0 shares the height.
Object& AddGrid(Object& parent, std::string name, const Anchoring& at, int columns,
                float rowHeight = 0, float spacing = Theme::kGap);

// Surfaces.

enum class PanelStyle {
  Solid,  // menus and dialogs
  Glass,  // readouts over the road
  Card,   // a group or list entry on a solid panel
};
Object& AddPanel(Object& parent, std::string name, const Anchoring& at,
                 PanelStyle style = PanelStyle::Solid);
Image& AddImage(Object& parent, std::string name, const Anchoring& at, Color color,
                float radius = 0);
// A `thickness` above 0 makes a ring.
Image& AddDisc(Object& parent, std::string name, const Anchoring& at, Color color,
               float thickness = 0);
// Set the returned image's fillAmount. It is the one that bears the name.
Image& AddProgressBar(Object& parent, std::string name, const Anchoring& at,
                      Color color = Theme::kAmber);

// Words and icons.

enum class LabelStyle {
  Title,    // 36, bold
  Heading,  // 26, bold
  Body,     // 22, wraps
  Note,     // 18, muted, wraps
  Value,    // 26, bold, amber
  Hud,      // 24, bold, with a shadow
};
// `align` is where the text sits in its rectangle.
Text& AddLabel(Object& parent, std::string name, std::string text, const Anchoring& at = {},
               LabelStyle style = LabelStyle::Body, Corner align = Corner::Left);
Icon& AddIcon(Object& parent, std::string name, std::string icon, const Anchoring& at = {},
              Color color = kWhite);
// A key cap followed by what the key does; about 30 tall.
Object& AddKeyHint(Object& parent, std::string name, const std::string& legend, std::string action,
                   const Anchoring& at = Tall(30));

// Buttons. The face is an Image on the button's own object; "Label" and "Icon" are its children.

enum class ButtonStyle { Primary, Secondary, Glass };
Button& AddButton(Object& parent, std::string name, std::string caption, const Anchoring& at,
                  ButtonStyle style = ButtonStyle::Secondary, std::string icon = {});
Button& AddIconButton(Object& parent, std::string name, std::string icon, const Anchoring& at,
                      ButtonStyle style = ButtonStyle::Secondary);
Button& AddRoundButton(Object& parent, std::string name, std::string icon, const Anchoring& at,
                       ButtonStyle style = ButtonStyle::Glass);
// The look of a button alone, for a widget of another kind.
Image& AddFace(Object& object, ButtonStyle style, float radius = Theme::kRadius);

}  // namespace boleia
