/*
 * Supplies the small parts that the HUD's builders share: lookup by name, places in the button
 * row, tiles, lights and sheets. The listeners it returns keep Refs and not the Hud, which lives
 * only as long as AddHud runs.
 */
#include "scenes/hud/pieces.h"

#include "engine/scene/scene.h"
#include "scenes/controls/pieces.h"

namespace boleia::hud {

// Hidden objects count as found. A missing one throws with its name, so callers can use the
// reference without a check.
Object& Hud::Named(const std::string& name) const {
  if (Object* found = scene.Find(name, Search::IncludeInactive)) return *found;
  throw SceneError("the HUD needs an object named '" + name + "'");
}

Anchoring BelowMoney(int column) {
  // A pitch of 61 with buttons of 54 leaves 7 between them; column 2 starts 122 to the right of
  // the margin.
  return At(Corner::TopLeft, {Theme::kMargin + 61 * column, 84}, Vec2(54));
}

Button& AddTile(Object& parent, std::string name, std::string caption, std::string icon,
                const Anchoring& at) {
  Object& tile = AddGroup(parent, std::move(name), at);
  // Gives the tile the Image that LightWhile and Alternate recolour.
  AddFace(tile, ButtonStyle::Secondary);
  AddIcon(tile, "Icon", std::move(icon), At(Corner::Top, {0, 8}, Vec2(30)));
  Text& label = AddLabel(tile, "Label", std::move(caption), Along(Corner::Bottom, 22, 4),
                         LabelStyle::Body, Corner::Centre);
  label.size = 16;
  label.wrap = false;
  return tile.Add<Button>();
}

void LightWhile(Button& button, std::function<bool()> on) {
  Image& face = button.object().Require<Image>();
  // The unlit colour is whatever the face has now, so a button must have its final colour before
  // this call.
  button.object().Add<EachFrame>([face = Ref(face), off = face.color, on = std::move(on)] {
    face->color = on() ? Theme::kChosen : off;
  });
}

Object& AddSheet(const Hud& hud, std::string name, Corner corner, float width) {
  // The row below the money ends at 84 + 54 = 138, so sheets start 8 under it. A sheet at the top
  // centre needs no side margin.
  const Vec2 inset(corner == Corner::Top ? 0 : Theme::kMargin, 146);
  Object& sheet = AddPanel(hud.sheets, std::move(name), Pinned(corner, inset, width));
  auto& column = sheet.Add<UiLayout>();
  column.spacing = 8;
  column.padding = Vec2(10);
  column.fitsContent = true;
  sheet.SetActive(false);
  return sheet;
}

std::function<void()> ClosesSheets(const Hud& hud) {
  return [sheets = Ref(hud.sheets)] {
    // The children are read at each press, so sheets added after this listener was made are closed
    // too.
    for (Object* sheet : sheets->Children()) sheet->SetActive(false);
  };
}

}  // namespace boleia::hud
