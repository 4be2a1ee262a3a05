#include "scenes/menu/menu.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "scenes/ui/kit.h"

namespace boleia {

void BuildMenu(Scene& scene) {
  Engine& engine = scene.engine();
  AddSun(scene);
  scene.Add("Camera", {0, 2, 0}, Euler(-32, 0, 0)).Add<Camera>();

  Object& panel = AddPanel(AddCanvas(scene, "Menu"), "Panel", Centred({420, 362}));
  Object& column = AddColumn(panel, "Choices", Stretched(Theme::kMargin));
  AddLabel(column, "Title", "BOLEIA", Tall(100), LabelStyle::Title, Corner::Centre);
  AddButton(column, "Jogar", "Jogar", Tall(60), ButtonStyle::Primary).onClick.Add([&] {
    scene.Load("shop");
  });
  AddButton(column, "PistaDeTestes", "Pista de testes", Tall(60)).onClick.Add([&] {
    scene.Load("proving-ground");
  });
  AddButton(column, "Sair", "Sair", Tall(60)).onClick.Add([&] { engine.quitRequested = true; });
}

}  // namespace boleia
