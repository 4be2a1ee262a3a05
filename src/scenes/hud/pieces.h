// The parts that hud.cpp puts together.
#pragma once

#include "scenes/cab/pieces.h"
#include "scenes/each_frame.h"
#include "scenes/settings/settings.h"
#include "scenes/ui/forms.h"

namespace boleia {

class A_MenuController;
class ZorvSceneController;

namespace hud {

struct Hud : cab::Cab {
  const cab::Seat& seat;
  ZorvSceneController& controls;
  A_MenuController& modes;
  Object& screen;
  Object& sheets;   // small panels that leave the game in sight, one at a time
  Object& dialogs;  // over all of the driving screen

  // Enters it in the sets under its own name.
  template <class T>
  T& Listed(T& part) const {
    functions.hud.Fill(part.object().name, part.object());
    return part;
  }
  // One that another part of the scene has made.
  Object& Named(const std::string& name) const;
};

// pieces.cpp

// A round button's place in the row below the money.
Anchoring BelowMoney(int column);
// An icon over a caption.
Button& AddTile(Object& parent, std::string name, std::string caption, std::string icon,
                const Anchoring& at = {});
// Shows the button as switched on whenever `on` says so.
void LightWhile(Button& button, std::function<bool()> on);
// A column that hangs from the top of the screen, hidden.
Object& AddSheet(const Hud& hud, std::string name, Corner corner, float width);
// A listener that puts every sheet away.
std::function<void()> ClosesSheets(const Hud& hud);

void AddDrawer(const Hud& hud);                                // drawer.cpp
void AddWeatherSheet(const Hud& hud);                          // sheets.cpp
void AddMirrorSheet(const Hud& hud);                           // sheets.cpp
void AddSeatSheet(const Hud& hud, Button& opener);             // sheets.cpp
void AddFreeCameraControls(const Hud& hud);                    // free_camera.cpp
void AddTowAndFuel(const Hud& hud);                            // dialogs.cpp
void AddBank(const Hud& hud, Button& opener);                  // dialogs.cpp
void AddPause(const Hud& hud, const SettingsPanel& settings);  // pause.cpp
void AddReadouts(const Hud& hud, const std::string& kind);     // readouts.cpp

}  // namespace hud
}  // namespace boleia
