// How the player finds a widget on the screen and works it.
#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "play/player.h"

namespace boleia {
namespace {

// Throws for an object with no UiRect to go by. FindWidget passes over such candidates, but its
// last resort, Find, can still return one.
Vec2 CentreOf(Object& widget) {
  const UiRect* rect = widget.GetInParent<UiRect>();
  if (!rect) throw PlayError(fmt::format("'{}' is no widget", widget.Path()));
  return rect->ScreenBox().Centre();
}

// Why a finger at that pixel would miss the widget; empty if it would not.
std::string Obstacle(Engine& engine, Object& widget, Vec2 pixel) {
  // The order matters for the message: the first reason that applies is reported, and each reads
  // on from the widget's path in RequireReachable.
  if (!widget.Active()) return "is hidden";
  if (!Box2{{}, engine.screen}.Contains(pixel)) return "is off the screen";
  const Object* hit = engine.ui.HitAt(pixel);
  if (!hit) return "takes no touches";
  // A plain text on a button takes no touch of its own: the button is hit, and that is what
  // touching the text means. A target that is itself a Widget gets no such allowance, so an
  // enclosing widget that is hit in its place counts as cover.
  const bool isLabelOfHit = !widget.Get<Widget>() && hit->Get<Widget>() && widget.IsWithin(*hit);
  if (hit->IsWithin(widget) || isLabelOfHit) return {};
  return fmt::format("is covered by '{}'", hit->Path());
}

void RequireReachable(Engine& engine, Object& widget, Vec2 pixel) {
  const std::string obstacle = Obstacle(engine, widget, pixel);
  if (!obstacle.empty()) throw PlayError(fmt::format("'{}' {}", widget.Path(), obstacle));
}

// The search for a list starts at the parent, so a list is not asked to reveal itself. The caller
// measures the widget straight afterwards with no frame in between, hence the Present right after
// Reveal.
void ScrollIntoView(Object& widget) {
  auto* list = widget.Parent() ? widget.Parent()->GetInParent<ScrollList>() : nullptr;
  const auto* rect = widget.Get<UiRect>();
  if (!list || !rect) return;
  list->Reveal(*rect);
  list->Present();
}

}  // namespace

// Where several share the name, the first that a finger can reach.
Object& Player::FindWidget(const std::string& name) {
  Object* shown = nullptr;
  for (Object* candidate : engine.scene.FindAllNamed(name)) {
    if (!candidate->GetInParent<UiRect>()) continue;
    ScrollIntoView(*candidate);
    if (Obstacle(engine, *candidate, CentreOf(*candidate)).empty()) return *candidate;
    // Remembers the first candidate that is out of reach, so that the caller's own check can say
    // why. With no candidate at all, Find throws and lists the nearest names.
    if (!shown) shown = candidate;
  }
  return shown ? *shown : Find(name);
}

Vec2 Player::PointOn(const std::string& widget) {
  Object& found = FindWidget(widget);
  const Vec2 centre = CentreOf(found);
  RequireReachable(engine, found, centre);
  return centre;
}

void Player::Tap(const std::string& widget) { Hold(widget, frameSeconds); }

void Player::Hold(const std::string& widget, float seconds) {
  Finger(kTappingFinger, PointOn(widget));
  // Even a hold of no time lasts one frame, so that the touch is seen before the finger lifts.
  Wait(std::max(seconds, frameSeconds));
  LiftFinger(kTappingFinger);
  Frame();
  Frame();  // on-screen keys and a scene that the tap loaded begin here
}

void Player::Slide(const std::string& slider, float fraction) {
  Object& found = FindWidget(slider);
  const Ref<Slider> control = found.Get<Slider>();
  if (!control) throw PlayError(fmt::format("'{}' is no slider", found.Path()));
  // Both points are taken before the finger goes down. It lands where the slider stands now and is
  // at the target one frame later, which makes a drag and not a tap at the far end.
  const Vec2 from = control->PointAt(control->Fraction()), to = control->PointAt(fraction);
  RequireReachable(engine, found, from);
  for (const Vec2 pixel : {from, to}) {
    Finger(kTappingFinger, pixel);
    Frame();
  }
  LiftFinger(kTappingFinger);
  Frame();
}

std::map<std::string, std::string> Player::Widgets() {
  std::map<std::string, std::string> widgets;
  for (const VisibleWidget& seen : engine.ui.VisibleWidgets()) {
    std::string name = seen.object->name;
    // A name that is taken grows by its parents until it is free: a second "Close" inside "Shop"
    // becomes "Shop/Close", while the first stays "Close". If the parents run out, emplace keeps
    // the earlier entry.
    for (const Object* above = seen.object->Parent(); above && widgets.contains(name);
         above = above->Parent()) {
      name.insert(0, 1, '/').insert(0, above->name);
    }
    widgets.emplace(std::move(name), seen.caption);
  }
  return widgets;
}

bool Player::Sees(const std::string& widget) {
  const std::vector<Object*> named = engine.scene.FindAllNamed(widget);
  // Naming a panel works too: it counts as seen while any visible widget lies within it.
  return std::ranges::any_of(engine.ui.VisibleWidgets(), [&](const VisibleWidget& seen) {
    return std::ranges::any_of(named,
                               [&](Object* object) { return seen.object->IsWithin(*object); });
  });
}

}  // namespace boleia
