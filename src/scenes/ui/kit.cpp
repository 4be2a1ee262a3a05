/*
 * Turns a name, a placement and a style into interface objects with the theme's look. The builders
 * are stacked: AddGroup makes the named rectangle, images, labels, icons and layouts add a
 * component to such a group, and panels, buttons and key hints are put together from those. The
 * looks of labels and buttons come from two constant tables indexed by the style enums. The
 * functions keep no state of their own; what they make hangs from the parent.
 */
#include "scenes/ui/kit.h"

#include "engine/scene/scene.h"

namespace boleia {
namespace {

constexpr int kInterfaceLayer = 5;
constexpr Color kFaceShade{0.84f, 0.84f, 0.86f};

// Members that an entry leaves out keep these defaults: not bold, one line, no shadow, white.
struct LabelLook {
  float size;
  bool bold = false, wrap = false, shadow = false;
  Color color = kWhite;
};
// In the order of LabelStyle.
constexpr LabelLook kLabelLooks[] = {
    {.size = 36, .bold = true},
    {.size = 26, .bold = true},
    {.size = 22, .wrap = true},
    {.size = 18, .wrap = true, .color = Theme::kMuted},
    {.size = 26, .bold = true, .color = Theme::kAmber},
    {.size = 24, .bold = true, .shadow = true},
};

// `face` and `shade` become the image's colour and gradient, `edge` its outline, and `ink` colours
// the caption and the icon.
struct ButtonLook {
  Color face, edge, shade, ink;
};
// In the order of ButtonStyle.
constexpr ButtonLook kButtonLooks[] = {
    {Theme::kAmber, kWhite.WithAlpha(0.35f), {0.98f, 0.84f, 0.5f}, Theme::kInk},
    {Theme::kControl, Theme::kEdge, kFaceShade, kWhite},
    {Theme::kGlass, kWhite.WithAlpha(0.3f), kWhite, kWhite},
};

// The index is not checked. A new style needs an entry at the same position in the table, or this
// reads past the end; the same holds for kLabelLooks in AddLabel.
const ButtonLook& LookOf(ButtonStyle style) { return kButtonLooks[static_cast<size_t>(style)]; }

// Both AddCanvas overloads end here, so a canvas under another object is set up just like one
// added to the scene itself.
Object& MakeCanvas(Object& object, int sortOrder) {
  object.layer = kInterfaceLayer;
  object.Add<Canvas>().sortOrder = sortOrder;
  object.Add<UiRect>();
  return object;
}

UiLayout& AddLayout(Object& object, UiLayout::Kind kind, float spacing) {
  auto& layout = object.Add<UiLayout>();
  layout.kind = kind;
  layout.spacing = spacing;
  return layout;
}

// The face goes on the button's own object, which is where AddRoundButton looks for the Image.
Button& AddBareButton(Object& parent, std::string name, const Anchoring& at, ButtonStyle style) {
  Object& object = AddGroup(parent, std::move(name), at);
  AddFace(object, style);
  return object.Add<Button>();
}

Object& AddCap(Object& parent, const std::string& legend) {
  constexpr float kSide = 24, kPadding = 12;
  Image& face = AddImage(parent, "KeyCap", {}, Color::Hex(0xE9EDF3), 6);
  face.gradient = kFaceShade;
  Text& text = AddLabel(face.object(), "Legend", legend, {}, LabelStyle::Heading, Corner::Centre);
  text.size = 15;
  // kPanel is slightly translucent; an alpha of 1 makes the legend solid.
  text.color = Theme::kPanel.WithAlpha(1);
  // Measured with unlimited room, so that the legend is not broken over lines, and only once its
  // size is 15, as the Heading size of 26 would give too wide a cap. A legend 8 wide comes to 8 +
  // 12 = 20 and is raised to a square of 24; one 40 wide makes a cap of 52 by 24.
  const float width = text.Typeset(Vec2(kInfinity)).extent.x + kPadding;
  face.object().Require<UiRect>().anchoring = Centred({std::max(width, kSide), kSide});
  return face.object();
}

}  // namespace

Object& AddCanvas(Scene& scene, std::string name, int sortOrder) {
  return MakeCanvas(scene.Add(std::move(name)), sortOrder);
}

Object& AddCanvas(Object& parent, std::string name, int sortOrder) {
  return MakeCanvas(parent.AddChild(std::move(name)), sortOrder);
}

// Returns the object and not the UiRect, so that the caller can add its own component to it.
Object& AddGroup(Object& parent, std::string name, const Anchoring& at) {
  return parent.AddChild(std::move(name)).Add<UiRect>(at).object();
}

Object& AddRow(Object& parent, std::string name, const Anchoring& at, float spacing) {
  return AddLayout(AddGroup(parent, std::move(name), at), UiLayout::Kind::Row, spacing).object();
}

Object& AddColumn(Object& parent, std::string name, const Anchoring& at, float spacing) {
  return AddLayout(AddGroup(parent, std::move(name), at), UiLayout::Kind::Column, spacing).object();
}

Object& AddGrid(Object& parent, std::string name, const Anchoring& at, int columns, float rowHeight,
                float spacing) {
  UiLayout& grid = AddLayout(AddGroup(parent, std::move(name), at), UiLayout::Kind::Grid, spacing);
  grid.columns = columns;
  grid.rowHeight = rowHeight;
  return grid.object();
}

// The styles build on each other. Card returns at once with a fill and a radius alone. Glass adds
// an outline, and Solid goes through the Glass settings too, keeps that outline and replaces the
// colour and radius. The pointer block is set for Solid only.
Object& AddPanel(Object& parent, std::string name, const Anchoring& at, PanelStyle style) {
  Image& image = AddImage(parent, std::move(name), at, Theme::kCard, Theme::kRadius);
  if (style == PanelStyle::Card) return image.object();
  image.color = Theme::kGlass;
  image.outline = 1;
  image.outlineColor = Theme::kEdge;
  if (style == PanelStyle::Solid) {
    image.color = Theme::kPanel;
    image.radius = 20;
    image.shadow = 16;
    image.blocksPointers = true;
  }
  return image.object();
}

Image& AddImage(Object& parent, std::string name, const Anchoring& at, Color color, float radius) {
  auto& image = AddGroup(parent, std::move(name), at).Add<Image>();
  image.color = color;
  image.radius = radius;
  return image;
}

// The round radius applies to any shape, so a disc that is wider than tall becomes a pill, as the
// track of a slider does.
Image& AddDisc(Object& parent, std::string name, const Anchoring& at, Color color,
               float thickness) {
  Image& disc = AddImage(parent, std::move(name), at, color, Image::kRound);
  disc.thickness = thickness;
  return disc;
}

Image& AddProgressBar(Object& parent, std::string name, const Anchoring& at, Color color) {
  // `name` is copied for the track here and moved from on the next line, so the two cannot change
  // places. The bar is stretched over the track and covers it when full.
  Image& track = AddDisc(parent, name + "Track", at, Theme::kWell);
  Image& bar = AddDisc(track.object(), std::move(name), {}, color);
  bar.gradient = kFaceShade;
  return bar;
}

Text& AddLabel(Object& parent, std::string name, std::string text, const Anchoring& at,
               LabelStyle style, Corner align) {
  const LabelLook& look = kLabelLooks[static_cast<size_t>(style)];
  auto& label = AddGroup(parent, std::move(name), at).Add<Text>();
  label.text = std::move(text);
  label.size = look.size;
  label.bold = look.bold;
  label.wrap = look.wrap;
  label.shadow = look.shadow;
  label.color = look.color;
  // The corner becomes a fraction for each axis: Left gives {0, 0.5}, at the left and half-way up.
  label.align = FractionOf(align);
  return label;
}

Icon& AddIcon(Object& parent, std::string name, std::string icon, const Anchoring& at,
              Color color) {
  auto& added = AddGroup(parent, std::move(name), at).Add<Icon>();
  // Picks the picture, while the `name` parameter went to the object that bears this component.
  added.name = std::move(icon);
  added.color = color;
  return added;
}

Object& AddKeyHint(Object& parent, std::string name, const std::string& legend, std::string action,
                   const Anchoring& at) {
  Object& row = AddRow(parent, std::move(name), at, 8);
  // Added before the label, and so stands to its left in the row.
  AddCap(row, legend);
  // Hud is taken for its single line and its shadow; the size of 24 and the bold are then toned
  // down.
  Text& label = AddLabel(row, "Label", std::move(action), {}, LabelStyle::Hud);
  label.size = 18;
  label.bold = false;
  return row;
}

// Makes no child but dresses an object that already exists, which is how a dropdown gets the look
// of a button.
Image& AddFace(Object& object, ButtonStyle style, float radius) {
  const ButtonLook& look = LookOf(style);
  auto& face = object.Add<Image>();
  face.color = look.face;
  face.gradient = look.shade;
  face.radius = radius;
  face.outline = 1;
  face.outlineColor = look.edge;
  return face;
}

Button& AddButton(Object& parent, std::string name, std::string caption, const Anchoring& at,
                  ButtonStyle style, std::string icon) {
  constexpr float kPadding = 12, kIconSide = 28, kIconGap = 8;
  Button& button = AddBareButton(parent, std::move(name), at, style);
  // With an icon the caption starts at 12 + 28 + 8 = 48, and without one at 12. The right inset
  // stays 12, so beside an icon a centred caption sits (48 - 12) / 2 = 18 right of the button's
  // middle.
  const float left = kPadding + (icon.empty() ? 0 : kIconSide + kIconGap);
  Text& label = AddLabel(button.object(), "Label", std::move(caption), Inset(left, 3, kPadding, 3),
                         LabelStyle::Body, Corner::Centre);
  label.bold = true;
  label.color = LookOf(style).ink;
  if (!icon.empty()) {
    Icon& added = AddIcon(button.object(), "Icon", std::move(icon),
                          At(Corner::Left, {kPadding, 0}, Vec2(kIconSide)), label.color);
    // The label has to be made before the icon, which refers to it and takes its colour.
    added.leads = label;
  }
  return button;
}

Button& AddIconButton(Object& parent, std::string name, std::string icon, const Anchoring& at,
                      ButtonStyle style) {
  Button& button = AddBareButton(parent, std::move(name), at, style);
  // Placed by fractions, so the icon grows with the button: 56% of a face 56 wide is about 31.
  AddIcon(button.object(), "Icon", std::move(icon), {Vec2(0.22f), Vec2(0.78f)}, LookOf(style).ink);
  return button;
}

Button& AddRoundButton(Object& parent, std::string name, std::string icon, const Anchoring& at,
                       ButtonStyle style) {
  Button& button = AddIconButton(parent, std::move(name), std::move(icon), at, style);
  // Overrides the radius that AddFace has set; the rest of the look stays.
  button.object().Require<Image>().radius = Image::kRound;
  return button;
}

}  // namespace boleia
