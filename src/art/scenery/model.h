// A piece of scenery, and the draft that one is drawn on. A model stands on y = 0, reaches a little
// below it, and shows its front to +z.
#pragma once

#include <algorithm>
#include <vector>

#include "art/kit/mesh_builder.h"
#include "engine/core/packed_mesh.h"

namespace boleia::scenery {

// Each is drawn with its own material.
enum class Coat : uint8_t {
  Matt,       // vertices with no opacity glow at night
  Lettered,   // from the lettering's atlas
  Shadow,     // flattened along the sun's rays onto the ground
  Lamplight,  // lies on the ground, and shows only at night
};

// How far away each kind of thing still shows, metres.
inline constexpr float kFineReach = 70;
inline constexpr float kShadowReach = 115;
inline constexpr float kTrimReach = 160;
inline constexpr float kBuildingReach = 520;
inline constexpr float kSkylineReach = 900;

struct Model {
  // Shown to a camera from `near` up to `far` metres away.
  struct Part {
    PackedMesh mesh;
    float near = 0;
    float far = 0;
    Coat coat = Coat::Matt;
    bool rises = false;  // out of the ground as it comes within reach, instead of appearing
  };
  // A box to collide with.
  struct Solid {
    Pose pose;
    Vec3 size;
  };

  std::vector<Part> parts;
  std::vector<Solid> solids;
  std::vector<Vec3> lamps;  // each has a halo at night
  Bounds bounds;            // worked out by whoever keeps it

  bool Wears(Coat coat) const {
    return std::ranges::any_of(parts, [coat](const Part& part) { return part.coat == coat; });
  }
};

// Marks a colour as one that glows at night.
constexpr Color Lit(Color color) { return color.WithAlpha(0); }

class Draft {
 public:
  // Moves all the builders at once, until it ends.
  class [[nodiscard]] Scope {
   public:
    Scope(Draft& draft, const Pose& pose);
    ~Scope() { draft_.pose_ = saved_; }

   private:
    Draft& draft_;
    Pose saved_;
    MeshBuilder::Scope builders_[6];
  };

  MeshBuilder body;     // seen from afar, and casts the shadow
  MeshBuilder trim;     // doors, windows, boards
  MeshBuilder fine;     // frames, rails, clutter
  MeshBuilder letters;  // see Lettering
  MeshBuilder shade;    // casts a shadow but is not seen
  MeshBuilder light;

  Scope At(Vec3 position, float yaw = 0) { return {*this, {position, AngleAxis(yaw, kUp)}}; }
  void Solid(Vec3 centre, Vec3 size);
  // A lamp, and the pool of light under it.
  void Lamp(Vec3 position, float poolRadius);
  // `detail` scales the reach of trim and letters: more for large signs.
  Model Take(float reach = kBuildingReach, float detail = 1);

 private:
  Pose pose_;
  Model model_;
};

// An upright rectangle that faces +z.
void Panel(MeshBuilder& m, Vec3 centre, Vec2 size);
// A level rectangle that faces up.
void Patch(MeshBuilder& m, Vec3 centre, Vec2 size);
// A box with no underside, standing on `foot`.
void Block(MeshBuilder& m, Vec3 foot, Vec3 size);
// A thin open-ended stick: the cheapest thing that shows from every side.
void Rod(MeshBuilder& m, Vec3 from, Vec3 to, float radius, int sides = 3);
// A level unit vector; 0 is +z.
Vec3 Bearing(float degrees);

}  // namespace boleia::scenery
