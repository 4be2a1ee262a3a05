// What a scene needs for the player to drive and walk in it. docs/controls.md says how to build on
// it.
#pragma once

#include <string>

namespace boleia {

class Object;
class Scene;
class ZorvSceneController;

// "MainControl" and the walking player. The scene starts with the player in the vehicle of that
// name, which may be added before or after.
ZorvSceneController& AddDrivingControls(Scene& scene, std::string startingVehicleName);

// The scene controller with every on-screen control. On a touch screen it starts with the wheel.
Object& AddMainControl(Scene& scene);

// Two buttons that jump from vehicle to vehicle.
void AddVehicleSwitcher(ZorvSceneController& controller);

}  // namespace boleia
