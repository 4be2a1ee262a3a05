// The player in the rigid truck on the proving ground.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "play/player.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

class AtTheWheel : public testing::Test {
 protected:
  using enum ZorvSceneController::ControlType;

  AtTheWheel() { player.Wait(0.3f); }

  ZorvSceneController& Controller() { return player.Get<ZorvSceneController>("MainControl"); }
  ZorvVehicleController& Truck() { return player.Get<ZorvVehicleController>("Rigid"); }

  void Use(ZorvSceneController::ControlType type) {
    Controller().selectControls = type;
    player.Wait(0.1f);
  }

  // The one camera that draws to the screen.
  Object& View() {
    std::vector<Camera*> shown = player.engine.scene.FindAll<Camera>();
    std::erase_if(shown, [](Camera* camera) { return !camera->Running() || camera->target; });
    EXPECT_EQ(shown.size(), 1u);
    return shown.at(0)->object();
  }

  // Puts a finger on a widget and leaves it that many pixels away.
  void Drag(int finger, const std::string& widget, Vec2 pixels) {
    const Vec2 centre = player.PointOn(widget);
    for (const Vec2 point : {centre, centre + pixels}) {
      player.Finger(finger, point);
      player.Frame();
    }
  }

  Player player{"proving-ground"};
};

}  // namespace boleia
