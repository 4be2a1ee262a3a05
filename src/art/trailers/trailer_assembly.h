// A trailer's model while it is being built, and the pieces that its bodies share.
#pragma once

#include "art/kit/palette.h"
#include "art/trailers/trailer_model.h"
#include "art/vehicles/assembly.h"
#include "engine/core/random.h"

namespace boleia::trailer {

inline constexpr float kHalf = TrailerDesign::kHalf;
inline constexpr float kNose = TrailerDesign::kNose;
inline constexpr float kUnderFloor = TrailerDesign::kKingpin + 0.02f;
inline constexpr float kFloor = 1.38f;
inline constexpr float kLift = 0.008f;  // of a print off its panel
inline constexpr Color kStrap = Color::Hex(0xF07F1A);

struct Build {
  const TrailerDesign& design;
  Assembly chassis{design.gear}, body{design.gear}, load{design.gear};
  const float tail = design.bodyTail, top = design.top;
  Random random{1};

  Color Tint(size_t index) const { return design.gear.colors[index]; }
  float Middle() const { return (kNose + tail) / 2; }
  // `count` places, evenly from the nose to the tail and `margin` short of each.
  std::vector<float> Stations(int count, float margin) const;
};

void AddChassis(Build& b);
MeshData LandingLegs(const TrailerDesign& design, bool down);

void AddBox(Build& b);
void AddReefer(Build& b);
void AddCattleCrate(Build& b);
void AddCementSilo(Build& b);
void AddFuelTank(Build& b);
void AddGrainSides(Build& b);
void AddTipper(Build& b);
void AddCaneCage(Build& b);
void AddLogBunks(Build& b);
void AddLowboy(Build& b);
void AddPipeBed(Build& b);
void AddCoilBed(Build& b);
// Its arm is folded towards +z.
void AddExcavator(Assembly& a, Vec3 ground);

// A floor between two stations, with its edge rails, reflectors and marker lamps.
void AddDeck(Build& b, float front, float back, float height);
inline void AddDeck(Build& b) { AddDeck(b, kNose, b.tail, kFloor); }
// Flat shapes, in the builder's colour: (z, y) on both flanks, and (x, y) facing back.
void PrintOnSides(MeshBuilder& m, const Outline& shape, float half);
void PrintOnRear(MeshBuilder& m, const Outline& shape, float z);
void WriteOnSides(Assembly& a, const std::string& text, Vec3 right, Vec2 room, Color color);
// Red and white tape along x, facing back.
void AddRearTape(MeshBuilder& m, float half, float y, float z);
// The owner's name on a board that faces back.
void AddNameBoard(Build& b, Vec3 centre, Vec2 size);
void AddLadder(MeshBuilder& m, Vec3 foot, Vec3 head);
// Loose goods that fill `room` to its brim and rise in `peaks` mounds.
void AddHeap(Build& b, const Bounds& room, int peaks, Color color);

}  // namespace boleia::trailer
