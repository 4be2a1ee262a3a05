// The settings panel, for the menu and the driving scenes.
#pragma once

namespace boleia {

class Object;
class Scene;
class ZorvSceneController;

struct SettingsPanel {
  Object& root;   // "Ajustes"; starts hidden
  Object& quick;  // columns, with room for a few more rows
  Object& game;
};

// Also restores the stored graphics choices. The control types are offered where there are
// `controls`. The scene must have its sun.
SettingsPanel AddSettings(Scene& scene, ZorvSceneController* controls = nullptr);
// For a scene without the panel.
void RestoreSettings(Scene& scene);

}  // namespace boleia
