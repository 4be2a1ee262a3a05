// Puts semi-trailers into a scene. A kind names a file of data/trailers: box, reefer, produce,
// bulk, log, tipper, cattle, cement, fuel, lowboy, cane, pipe, coil or btrain.
//
// A trailer's origin is its kingpin. Its meshes are made when it is first shown, so a scene may
// hold many hidden ones for next to nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace boleia {

class ConfigurableJoint;
class Object;
class Scene;
struct Vehicle;

struct Trailer {
  struct Legs {
    Object *down, *up;  // "PeBaixo" and "PeAlto"
  };

  Object* root = nullptr;      // showing or hiding it does the same to a B-train's rear half
  Object* bodywork = nullptr;  // all that stands on the chassis
  Object* load = nullptr;      // on the bodywork; shown to begin with
  std::vector<Legs> legs;      // a B-train has two sets
  ConfigurableJoint* joint = nullptr;  // none on a parked trailer
};

// In these two, `ground` is the spot under the kingpin, facing the way the trailer does.

// Scenery on its landing legs: solid, but a tractor can back under its nose.
Trailer AddParkedTrailer(Scene& scene, const std::string& kind, std::string name,
                         const Pose& ground);
// A body on its own wheels, standing on its legs. Give its joint a tractor's body as
// `connectedBody` and it lines up behind that tractor, lifts its legs, and follows its brakes and
// lamps.
Trailer AddTrailer(Scene& scene, const std::string& kind, std::string name, const Pose& ground);
// The same, joined to a tractor and hidden. It lines up behind the tractor each time it is shown.
Trailer AddHitchedTrailer(const Vehicle& tractor, const std::string& kind, std::string name);

// A light one for the spring hitch, which the tractor's NewBehaviourScript makes. It has no joint.
Trailer AddSelfDrivenTrailer(Scene& scene, const std::string& kind, std::string name,
                             const Pose& ground);

// Adds the bodywork of another kind with the same chassis, hidden, to be shown in place of the
// first.
// Its load is its child "Load".
Object& AddBodywork(const Trailer& trailer, const std::string& kind);

// The `ground` for a trailer that stands `gap` metres short of being hitched to the tractor, were
// that at `pose`.
Pose SpotBehind(const Vehicle& tractor, const Pose& pose, float gap);

}  // namespace boleia
