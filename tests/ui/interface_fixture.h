// An engine with one canvas, on a screen where a unit is a pixel, and fingers to work it.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "scenes/ui/forms.h"

namespace boleia {

inline Box2 BoxOf(const Object& object) { return object.Require<UiRect>().ScreenBox(); }
inline Vec2 CentreOf(const Component& component) { return BoxOf(component.object()).Centre(); }

class Interface : public testing::Test {
 protected:
  void Frame() { engine.Run(1.0f / 60); }
  // New objects are admitted first, so a widget added just before can receive the event. The frame
  // then handles it.
  void Do(InputEvent event) {
    engine.scene.AdmitNew();
    engine.input.Push(std::move(event));
    Frame();
  }
  // A further call for the same finger moves it, and Lift ends the touch.
  void Put(Vec2 pixel, int finger = 0) { Do(input_event::Finger{finger, pixel}); }
  void Lift(int finger = 0) { Do(input_event::FingerUp{finger}); }
  void Tap(Vec2 pixel) {
    Put(pixel);
    Lift();
  }
  void Tap(const Component& widget) { Tap(CentreOf(widget)); }
  void Tap(std::string_view name) { Tap(BoxOf(*engine.scene.Find(name)).Centre()); }
  // Down and up take a frame each, so the key is seen held in between.
  void Press(Key key) {
    Do(input_event::KeyChange{key, true});
    Do(input_event::KeyChange{key, false});
  }

  // Must stay above canvas, which is built in the engine's scene.
  Engine engine;
  Object& canvas = AddCanvas(engine.scene, "Canvas");
};

}  // namespace boleia
