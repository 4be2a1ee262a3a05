// The interface service: it hands pointers to widgets and paints the canvases over the scene.
// The components are in rect.h, graphic.h, widget.h and controls.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace boleia {

class Engine;
class Widget;

// A widget, or a text that is not a widget's own label, as the player sees it.
struct VisibleWidget {
  Object* object = nullptr;
  Widget* widget = nullptr;  // null for a text
  std::string caption;
  Box2 box;   // pixels; of the letters, for a text
  Box2 clip;  // the part of the screen in which it can show
};

struct LoadingScreen {
  std::string title, caption, tip;
  std::string icon;  // rides the progress bar
};

class Ui {
 public:
  LoadingScreen loadingScreen;

  explicit Ui(Engine& engine);
  ~Ui();

  // What a pointer at that pixel would land on: a widget's object, a panel, or null.
  Object* HitAt(Vec2 pixel);
  bool IsOverInterface(Vec2 pixel) { return HitAt(pixel) != nullptr; }
  // Of a Touch's id, up to and including the frame in which it lifts.
  bool BeganOnInterface(int pointerId) const;

  // Pressing a widget selects it. It hears Deselect when the selection leaves it and its children.
  Object* Selected() const;
  void Select(Object* object);

  // Bottom first. Includes what is covered, scrolled away or off the screen.
  std::vector<VisibleWidget> VisibleWidgets();

  // The loop's side.

  void DeliverPointers();
  // Works out what Draw paints, which takes no drawing: the loop does it while the view is drawn.
  void Lay();
  // Lays the interface out unless Lay already did this frame, and paints it.
  void Draw();
  // Paints the whole screen; needs no scene.
  void DrawLoadingScreen(float progress);

 private:
  friend class Canvas;
  friend class Widget;
  struct Parts;

  Engine& engine_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace boleia
