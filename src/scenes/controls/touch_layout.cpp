/*
 * Lays out the touch controls as named objects under one screen rectangle. AddSteeringAndPedals
 * places them all, using small builders for the wheel, the pedals, the hold buttons and the
 * joysticks. Whatever is pressed carries a ZorvButton on its named object, and a joystick carries
 * a Joystick that is given its knob. The wheel, the arrows and the left joystick are alternatives
 * that overlap in one corner, and nothing here hides any of them.
 */
#include "art/controls/control_art.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "scenes/controls/pieces.h"
#include "vehicle/controls/touch_widgets.h"

namespace boleia {
namespace {

constexpr float kMargin = Theme::kMargin;
constexpr Color kSteel = Color::Hex(0xC3CAD4, 0.92f);
constexpr Color kRubber = Color::Hex(0x1D2128);
constexpr Color kSteelShade{0.58f, 0.6f, 0.65f};

// Painting happens when this is constructed. It is fetched through the engine's Shared, so the
// scenes use one texture between them instead of painting a wheel each.
struct WheelPicture {
  std::shared_ptr<Texture> texture = MakeTexture(PaintSteeringWheel(), {.repeat = false});
};

void AddWheel(Object& screen) {
  const Anchoring at = At(Corner::BottomLeft, {kMargin, kMargin - 4}, Vec2(256));
  AddImage(screen, "volant", at, kWhite).texture =
      screen.scene().engine().Shared<WheelPicture>().texture;
}

// A steel plate with rubber treads, under a symbol of what it does.
void AddPedal(Object& screen, std::string name, float inset, Vec2 size, std::string icon,
              Color color) {
  constexpr float kHead = 50, kTreadPitch = 22;
  Image& plate = AddImage(screen, std::move(name), At(Corner::BottomRight, {inset, kMargin}, size),
                          kSteel, 20);
  plate.gradient = kSteelShade;
  plate.outline = 2;
  plate.outlineColor = kWhite.WithAlpha(0.55f);
  plate.shadow = 8;
  Object& pedal = plate.object();
  pedal.Add<ZorvButton>();
  Object& head = AddImage(pedal, "Head", Along(Corner::Top, kHead - 10, 8), kRubber, 13).object();
  AddIcon(head, "Icon", std::move(icon), Stretched(3), color);
  // The test asks for a whole further pitch below the head, which keeps the top tread clear of it.
  // A pedal 192 tall has its limit at 150 and gets six treads, at 14 to 124; one 126 tall has its
  // limit at 84 and gets three, at 14, 36 and 58.
  for (float y = 14; y + kTreadPitch < size.y - kHead + 8; y += kTreadPitch) {
    AddDisc(pedal, "Tread", At(Corner::Bottom, {0, y}, {size.x - 28, 11}), kRubber);
  }
}

void AddHoldButton(Object& screen, std::string name, std::string icon, const Anchoring& at,
                   float radius) {
  Object& button = AddGroup(screen, std::move(name), at);
  AddFace(button, ButtonStyle::Glass, radius);
  // Anchored by fractions, the icon fills the middle 60% of the button whatever its size.
  AddIcon(button, "Icon", std::move(icon), {Vec2(0.2f), Vec2(0.8f)});
  button.Add<ZorvButton>();
}

}  // namespace

Anchoring UnderThumb(Corner corner) { return At(corner, {56, 44}, Vec2(176)); }

// The ring and the knob are also placed by fractions, so one builder serves every size: the knob
// is about 77 across on a base of 176, and about 49 on one of 112. The icon is a child of the knob
// and so moves with it.
void AddJoystick(Object& screen, std::string name, std::string icon, const Anchoring& at) {
  Object& base = AddGroup(screen, std::move(name), at);
  AddFace(base, ButtonStyle::Glass, Image::kRound).color.a = 0.4f;
  AddDisc(base, "Ring", {Vec2(0.14f), Vec2(0.86f)}, Theme::kEdge, 2);
  Image& knob = AddDisc(base, "Knob", {Vec2(0.28f), Vec2(0.72f)}, kSteel);
  knob.gradient = kSteelShade;
  knob.shadow = 6;
  AddIcon(knob.object(), "Icon", std::move(icon), {Vec2(0.2f), Vec2(0.8f)}, kRubber);
  base.Add<Joystick>()._joystickGraphic = knob.object().Require<UiRect>();
}

void AddSteeringAndPedals(Object& screen) {
  constexpr Vec2 kArrow{122, 132};
  AddWheel(screen);
  AddHoldButton(screen, "ZorvButtonLeft", "chevron-left",
                At(Corner::BottomLeft, Vec2(kMargin), kArrow), 28);
  AddHoldButton(screen, "ZorvButtonRight", "chevron-right",
                At(Corner::BottomLeft, {kMargin + kArrow.x + Theme::kGap, kMargin}, kArrow), 28);
  AddPedal(screen, "ZorvButtonUp", kMargin, {100, 192}, "chevron-double-up", Theme::kGreen);
  AddPedal(screen, "ZorvButtonDown", 138, {132, 126}, "chevron-double-down", Theme::kRed);

  AddJoystick(screen, "JoystickM", "steering", UnderThumb(Corner::BottomLeft));
  AddJoystick(screen, "JoystickR", "eye", At(Corner::BottomRight, {36, 36}, Vec2(160)));
  // Sits above "JoystickR", which ends at 36 + 160 = 196 from the bottom, while this one starts at
  // 232.
  AddJoystick(screen, "ZorvJoystickCamera", "eye", At(Corner::BottomRight, {100, 232}, Vec2(112)));
  AddHoldButton(screen, "scrollUp", "magnify-plus", BelowMinimap(1, 1), Image::kRound);
  AddHoldButton(screen, "scrollDown", "magnify-minus", BelowMinimap(2, 1), Image::kRound);
}

}  // namespace boleia
