/*
 * Builds the screen in a draw list from back to front: sky, sun, hills, ground, progress bar, then
 * three texts. An Easel takes the pose of the whole screen once and places its shapes in it, in
 * units from the middle with y up. Later shapes cover earlier ones, so the order of the calls is
 * the order of the layers.
 */
#include "engine/ui/loading_screen.h"

#include "engine/ui/draw_list.h"

namespace boleia {
namespace {

constexpr Color kAccent = Color::Hex(0xFFB020);
constexpr Color kGround = Color::Hex(0x10151D);
constexpr float kHorizon = -130;  // units from the middle of the screen, like all below
constexpr float kBarHalf = 340;

struct Hill {
  float x, height, radius;
  Color color;
};
constexpr Color kFar = Color::Hex(0x8A4536), kNear = Color::Hex(0x452A33);
constexpr Hill kHills[] = {{-760, 110, 600, kFar}, {-330, 84, 520, kFar},  {130, 46, 620, kFar},
                           {600, 104, 560, kFar},  {-560, 52, 900, kNear}, {-40, 24, 1100, kNear},
                           {480, 44, 800, kNear},  {860, 60, 600, kNear}};

class Easel {
 public:
  Easel(DrawList& list, Size screen) : list_(list), canvas_(UiPose::OfScreen(screen)) {}

  void PaintLandscape() {
    const Box2& all = canvas_.local;
    // The two sky bands meet at y = 40 in the same colour, so no seam shows.
    PaintBand(kHorizon, 40, Color::Hex(0xE8853A), Color::Hex(0x5A3A4E));
    PaintBand(40, all.max.y, Color::Hex(0x5A3A4E), Color::Hex(0x141C30));
    PaintDisc({330, kHorizon + 66}, 52, Color::Hex(0xFFD37A));
    for (const Hill& hill : kHills) {
      // A hill is the cap of a large disc whose top stands `height` above the horizon. The first
      // has its centre at -130 + 110 - 600 = -620 and its top at -20. The ground band hides the
      // rest, so it must come after the hills.
      PaintDisc({hill.x, kHorizon + hill.height - hill.radius}, hill.radius, hill.color);
    }
    PaintBand(all.min.y, kHorizon, kGround, kGround);
  }

  void PaintProgress(float progress, const std::string& icon) {
    constexpr float kIcon = 64, kRoad = kHorizon - 84;
    const UiPose bar = PoseOf({{-kBarHalf, kRoad - 10}, {kBarHalf, kRoad}});
    list_.AddImage(bar, {.radius = ImageStyle::kRound}, kWhite.WithAlpha(0.14f));
    // At progress 0 AddImage adds nothing, and the pale track shows alone.
    list_.AddImage(bar, {.radius = ImageStyle::kRound, .fillAmount = progress}, kAccent);
    if (icon.empty()) return;
    // The left edge runs from -340 to 340 - 64 = 276, so the icon ends flush with the bar.
    const Vec2 corner{Lerp(-kBarHalf, kBarHalf - kIcon, progress), kRoad - 9};
    list_.AddIcon(PoseOf({corner, corner + kIcon}), icon, kWhite, false);
  }

  void PaintText(const std::string& text, float y, float size, bool bold, Color color) {
    TextBlock block;
    list_.fonts.Typeset(text, {size, bold, {860, 2.4f * size}, 0.5f, true, 0.6f}, block);
    list_.AddText(canvas_, block, Vec2(0, y) - block.extent * 0.5f, color, true);
  }

 private:
  UiPose PoseOf(const Box2& box) const {
    return {box, canvas_.origin, canvas_.xAxis, canvas_.yAxis};
  }

  void PaintDisc(Vec2 centre, float radius, Color color) {
    list_.AddImage(PoseOf(Box2{centre, centre}.Grown(radius)), {.radius = radius}, color);
  }

  void PaintBand(float bottom, float top, Color below, Color above) {
    // A gradient multiplies the colour, by itself at the bottom and by white at the top. The ratio
    // thus turns `above` into `below` at the lower edge. No channel of `above` may be 0.
    const Color shade{below.r / above.r, below.g / above.g, below.b / above.b};
    list_.AddImage(PoseOf({{canvas_.local.min.x, bottom}, {canvas_.local.max.x, top}}),
                   {.gradient = shade}, above);
  }

  DrawList& list_;
  UiPose canvas_;
};

}  // namespace

void PaintLoadingScreen(DrawList& list, Size screen, const LoadingScreen& words, float progress) {
  Easel easel(list, screen);
  easel.PaintLandscape();
  easel.PaintProgress(progress, words.icon);
  easel.PaintText(words.title, 150, 112, true, kAccent);
  easel.PaintText(words.caption, kHorizon - 122, 22, true, kWhite);
  easel.PaintText(words.tip, kHorizon - 174, 21, false, kWhite.WithAlpha(0.7f));
}

}  // namespace boleia
