// Brings the truck to rest and keeps it there while its object is active. A board hides the road,
// and accepting a job moves the truck to a loading bay with whatever speed it has.
#pragma once

#include "engine/physics/rigid_body.h"

namespace boleia {

class Standstill : public Component {
 public:
  Ref<RigidBody> truck;

  void OnPhysicsStep() override { Stop(); }
  void OnDisable() override {
    if (truck) Stop();
  }

 private:
  void Stop() { truck->SetVelocity(kUp * truck->Velocity().y); }
};

}  // namespace boleia
