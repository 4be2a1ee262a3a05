/*
 * Gives the engine a builder for each scene name, then sets up the economy and the save notice.
 * The driving scenes register themselves, and "menu" has to stay the same as kFirstScene.
 */
#include "scenes/catalog.h"

#include "engine/engine.h"
#include "scenes/drive/drive.h"
#include "scenes/economy/economy.h"
#include "scenes/menu/menu.h"
#include "scenes/proving_ground/proving_ground.h"
#include "scenes/save_notice.h"
#include "scenes/shop/shop.h"
#include "scenes/wheel/wheel.h"

namespace boleia {

void InstallGame(Engine& engine) {
  engine.scene.Register("menu", BuildMenu);
  engine.scene.Register("shop", BuildShop);
  engine.scene.Register("wheel", BuildWheel);
  engine.scene.Register("proving-ground", BuildProvingGround);
  RegisterDriveScenes(engine);
  InstallEconomy(engine);
  AddSaveNotice(engine.scene);
}

}  // namespace boleia
