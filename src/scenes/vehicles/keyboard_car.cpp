/*
 * Builds a drivable car from keyboard_car.toml: a rigid body, the model with its box colliders,
 * and a wheel collider for each wheel of the model. AddWheel sorts the wheels into the driver's
 * front and rear lists by whether their axle steers. The driver's numbers are read before the
 * wheels are made, because the wheels take their brake torque from them.
 */
#include "scenes/vehicles/keyboard_car.h"

#include "cab/keyboard_car.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace boleia {
namespace {

void ReadDriver(const Data& data, CarPhysic& driver) {
  data.Read("traccaoTraseira", driver.traccaoTraseira);
  data.Read("traccaoComQuatroRodas", driver.traccaoComQuatroRodas);
  data.Read("freioComQuatroRodas", driver.freioComQuatroRodas);
  data.Read("Velocidade", driver.Velocidade);
  data.Read("anguloVolante", driver.anguloVolante);
  data.Read("freio", driver.freio);
  data.Read("friccao", driver.friccao);
}

void AddWheel(const KeyboardCar& car, size_t index, const Data& data) {
  // Wheels go left then right, axle by axle: index 3 is the right wheel of the second axle.
  const Axle& axle = car.body.model->axles.at(index / 2);
  const float travel = data["travel"].Within(0.01f, 1);
  // The collider hangs its wheel below itself, so it sits half the travel above the wheel's
  // centre. With a radius of 0.3 and a travel of 0.2 it is at 0.4, and the wheel touches the
  // ground at mid-travel.
  const Vec3 top{(index % 2 ? axle.track : -axle.track) / 2, axle.radius + travel / 2, axle.z};
  WheelCollider& wheel = car.root->AddChild("WheelCollider", top).Add<WheelCollider>();
  wheel.radius = axle.radius;
  wheel.suspensionDistance = travel;
  wheel.suspensionSpring = {data.Get<float>("spring"), data.Get<float>("damper")};
  wheel.brakeTorque = car.driver->freio;

  // Collider and mesh go to matching lists in the same call, so that one index means the same
  // wheel in both.
  CarPhysic& driver = *car.driver;
  (axle.steered ? driver.wcsRodasFrontais : driver.wcsRodasTraseiras).push_back(wheel);
  (axle.steered ? driver.meshRodasFrontais : driver.meshRodasTraseiras)
      .push_back(car.body.wheels[index]);
}

}  // namespace

KeyboardCar AddKeyboardCar(Scene& scene, std::string name, const Pose& pose) {
  const Data data = scene.engine().LoadData("keyboard_car.toml");
  Object& root = scene.Add(std::move(name));
  RigidBody& body = root.Add<RigidBody>(data["mass"].Within(100, 1e6f));
  body.centerOfMass = data.Get<Vec3>("centerOfMass");
  data.Read("drag", body.drag);

  const KeyboardCar car{&root, &root.Add<CarPhysic>(),
                        AddVehicleBody(root, data.Get<std::string>("model"))};
  car.driver->SetEnabled(false);
  ReadDriver(data, *car.driver);
  for (const Bounds& box : car.body.model->colliders) {
    root.Add<BoxCollider>(box.Extent(), box.Centre());
  }
  for (size_t i = 0; i < car.body.wheels.size(); ++i) AddWheel(car, i, data);
  // Comes after the wheels, which read `travel`, `spring` and `damper` from the same data.
  data.RejectUnread();
  // The parts were placed in the car's own space; as children of the root, they now move with it.
  root.SetPose(pose);
  return car;
}

}  // namespace boleia
