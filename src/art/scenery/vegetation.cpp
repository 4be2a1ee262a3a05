/*
 * Builds plants, rocks and mounds as models whose meshes change with distance. MakePlant seeds one
 * Random and hands it, with the measures of the kind, to a builder. The tree builders lay out a
 * crown of lumps or a head of fronds, draw it at three levels of detail and let TreeOf tie these
 * to distances. The shapes draw on that one generator in turn, so a draw that is added or moved
 * changes what follows it for the same seed. The ground is at height zero.
 */
#include "art/scenery/vegetation.h"

#include "art/kit/palette.h"
#include "art/scenery/foliage.h"

namespace boleia::scenery {
namespace {

constexpr float kRoot = -1;  // stems start this far down, so that none floats on a slope
// The distances at which a tree passes from its near mesh to the middle one, then to the far one,
// then out of sight.
constexpr float kNear = 90;
constexpr float kMiddle = 220;
constexpr float kFar = 640;
constexpr Color kBark = Color::Hex(0x6B4F38);
constexpr Tones kLeaves{Color::Hex(0x27522F), Color::Hex(0x74A83E)};
constexpr Tones kDeepLeaves{Color::Hex(0x1F4630), Color::Hex(0x55903F)};
constexpr auto kOpen = MeshBuilder::Ends::Open;

// Measures for Crowned. The defaults are the broadleaf's. Other kinds override some with
// designated initialisers, which C++ wants in the order of these fields.
struct Habit {
  Tones tones = kLeaves;
  Color bark = kBark;
  float fork = 2.6f;    // the height at which the trunk divides
  float girth = 0.38f;  // its radius
  float crown = 5.6f;   // the height of the ring of lumps
  float spread = 2.7f;  // and its radius
  Vec3 lump{2.4f, 1.9f, 2.4f};
  float dome = 1.7f;  // how far the top lump stands above the ring
  int lumps = 5;
};

// The three bands meet at 90 and 220, so `reach` must lie beyond 220. The middle mesh serves again
// as the shadow, so whatever it leaves out casts none. The solid is a post at the origin sized by
// the girth: it takes no account of the crown, the lean or a palm's bend.
Model TreeOf(const MeshData& near, const MeshData& middle, const MeshData& far, float girth,
             float reach = kFar) {
  return {.parts = {{near, 0, kNear},
                    {middle, kNear, kMiddle},
                    {far, kMiddle, reach, Coat::Matt, true},
                    {middle, 0, kShadowReach, Coat::Shadow}},
          .solids = {{{kUp * 2.0f}, {girth * 1.7f, 6, girth * 1.7f}}}};
}

Model Crowned(const Habit& habit, Random& random) {
  std::vector<Lump> lumps;
  const Vec3 lean(random.Range(-0.4f, 0.4f), 0, random.Range(-0.4f, 0.4f));
  const Vec3 fork = lean + kUp * habit.fork;
  MeshBuilder near, middle;
  near.Paint(habit.bark).Smooth(80);
  // The trunk runs 0.3 past the fork and the boughs start 0.2 below it, so the joints are buried
  // in each other.
  near.Cone(kUp * kRoot, fork + kUp * 0.3f, habit.girth * 1.3f, habit.girth * 0.7f, 5, kOpen);
  for (int i = 0; i < habit.lumps; ++i) {
    // A lump strays by up to a fifth of a step. With five lumps the step is 72 degrees, so
    // neighbours are between 43.2 and 100.8 degrees apart.
    const Vec3 out = Bearing(360 * (i + random.Range(-0.2f, 0.2f)) / habit.lumps) * habit.spread;
    const float height = habit.crown + random.Range(-0.45f, 0.45f) * habit.lump.y;
    lumps.push_back({lean + out * random.Range(0.8f, 1.15f) + kUp * height,
                     habit.lump * random.Range(0.8f, 1.1f)});
    // Every second lump gets a bough: of five, those are 0, 2 and 4.
    if (i % 2 == 0) Rod(near, fork - kUp * 0.2f, lumps.back().centre, habit.girth * 0.5f);
  }
  lumps.push_back({lean + kUp * (habit.crown + habit.dome), habit.lump * 1.15f});
  near.Add(Lumps(lumps, habit.tones, random));
  // At this distance one straight rod stands for both trunk and boughs.
  Rod(middle.Paint(habit.bark), kUp * kRoot, lean + kUp * habit.crown, habit.girth * 1.1f);
  middle.Add(Wrapped(lumps, habit.tones, 6, 3));
  // Too far for its trunk to show, the crown is drawn down in its place.
  MeshData far = Domed(lumps, habit.tones, 5, habit.fork * 0.4f);
  return TreeOf(near.Take(), middle.Take(), far, habit.girth);
}

// Stacks four lumps, each 2.2 above the last, smaller and nearer the axis: from 1.3 out at height
// 9 to 0.4 out at 15.6. Turning by 140 degrees or so keeps each from sitting straight above the
// one below. The stem stops at 11, among the lumps.
Model Eucalyptus(Random& random) {
  constexpr Tones tones{Color::Hex(0x3A6046), Color::Hex(0x86A862)};
  std::vector<Lump> lumps;
  for (int i = 0; i < 4; ++i) {
    lumps.push_back(
        {Bearing(i * 140 + random.Range(0, 50)) * (1.3f - i * 0.3f) + kUp * (9 + i * 2.2f),
         Vec3(2.0f, 2.7f, 2.0f) * (1.05f - i * 0.08f)});
  }
  MeshBuilder near, middle, far;
  for (MeshBuilder* level : {&near, &middle, &far}) {
    Rod(level->Paint(0xD2C3A6), kUp * kRoot, kUp * 11.0f, 0.26f, level == &near ? 5 : 3);
  }
  return TreeOf(near.Add(Lumps(lumps, tones, random)).Take(),
                middle.Add(Wrapped(lumps, tones, 5, 2)).Take(),
                far.Add(Wrapped(lumps, tones, 4, 1)).Take(), 0.26f);
}

// A candelabra: bare boughs that turn up into flat tufts.
Model Araucaria(Random& random) {
  constexpr Tones tones{Color::Hex(0x1C4030), Color::Hex(0x3F7A45)};
  const float height = random.Range(12, 15);
  MeshBuilder near, middle, far;
  for (MeshBuilder* level : {&near, &middle, &far}) {
    Rod(level->Paint(0x5C4638), kUp * kRoot, kUp * height, 0.36f, level == &near ? 5 : 3);
  }
  std::vector<Lump> tufts{{kUp * (height + 0.7f), {2.4f, 0.8f, 2.4f}}};
  for (int i = 0; i < 10; ++i) {
    // Six boughs at the top are 60 degrees apart, and four longer ones sit 2.1 lower. For those
    // four i runs from 6 to 9, and 540, 630, 720 and 810 degrees still go once round the trunk.
    const bool upper = i < 6;
    const Vec3 out = Bearing(i * (upper ? 60 : 90) + random.Range(-12, 12)) * (upper ? 3.9f : 4.5f);
    const float level = height - (upper ? 0 : 2.1f);
    const Lump tuft{out + kUp * level, Vec3(1.5f, 0.65f, 1.5f) * (upper ? 1.1f : 0.85f)};
    Rod(near, kUp * (level - 1.9f), tuft.centre - kUp * 0.3f, 0.11f);
    near.Add(Wrapped({&tuft, 1}, tones, 5, 1));
    // The lower tufts stay out of the list, so the middle and far meshes, and the shadow with
    // them, have just the seven at the top.
    if (upper) tufts.push_back(tuft);
  }
  // The loop has already put the tufts of the boughs into the near mesh. Only the one on the tip
  // is left to add; the whole list would draw the upper ones twice.
  return TreeOf(near.Add(Wrapped({&tufts[0], 1}, tones, 6, 1)).Take(),
                middle.Add(Wrapped(tufts, tones, 6, 2)).Take(),
                far.Add(Wrapped(tufts, tones, 5, 1)).Take(), 0.36f);
}

// Measures for Palm. MakePlant fills them by position, so a field that is moved or inserted shifts
// the values after it.
struct Rosette {
  Color stem;
  Color leaf;
  float height;
  float bend;  // how far the top stands from the foot
  float girth;
  float leafLength;
  float leafWidth;
  int leaves;
  float reach = kFar * 0.7f;
};

Model Palm(const Rosette& palm, Random& random) {
  // One factor scales height and bend together, which keeps the curve's shape. A coconut palm's
  // top comes out 7.48 to 9.35 up and 1.76 to 2.2 aside.
  const Vec3 top = Vec3(palm.bend, palm.height, 0) * random.Range(0.88f, 1.1f);
  MeshBuilder near, middle, far;
  near.Paint(palm.stem).Smooth(80);
  // The stem moves aside faster than it rises, so it leaves the ground at a slant and straightens
  // later. With a height of 8.5 and a bend of 2 it passes (1.1, 2.98) and (1.76, 5.95).
  near.Tube({kUp * kRoot, top * Vec3(0.55f, 0.35f, 0), top * Vec3(0.88f, 0.7f, 0), top}, palm.girth,
            5, kOpen);
  for (MeshBuilder* level : {&middle, &far})
    Rod(level->Paint(palm.stem), kUp * kRoot, top, palm.girth);
  for (int i = 0; i < palm.leaves; ++i) {
    // Even leaves stand steep and odd ones lie low. Before the random part, a low leaf reaches
    // 1.045 leaf lengths outwards at 0.885 of the colour, a steep one 0.865 at 1.065, so the lower
    // layer is wider and darker.
    const float lift = (i % 2 ? 0.35f : 0.95f) + random.Range(-0.12f, 0.12f);
    const Vec3 out = Bearing(360 * (i + random.Range(-0.2f, 0.2f)) / palm.leaves);
    const Vec3 reach = (out * (1.15f - lift * 0.3f) + kUp * lift) * palm.leafLength;
    const Color leaf = palm.leaf * (0.78f + lift * 0.3f);
    const float droop = palm.leafLength * 0.75f;
    Frond(near.Paint(leaf), top, reach, droop, palm.leafWidth, 3);
    Frond(middle.Paint(leaf), top, reach, droop, palm.leafWidth * 1.3f, 1);
  }
  // From afar the whole head of leaves is one flat lump.
  const Lump head{top, Vec3(0.7f, 0.3f, 0.7f) * palm.leafLength};
  far.Add(Wrapped({&head, 1}, {palm.leaf * 0.7f, palm.leaf}, 4, 1));
  return TreeOf(near.Take(), middle.Take(), far.Take(), palm.girth, palm.reach);
}

// A column with three arms. An arm starts 0.9 to 1.9 up and ends 1.7 above that, so at 3.6 at the
// most, below the column's top at 3.8.
Model Cactus(Random& random) {
  Draft d;
  d.body.Paint(0x5E8C55).Smooth(100).Tube({kUp * kRoot, kUp * 3.8f}, 0.26f, 4);
  for (int i = 0; i < 3; ++i) {
    const Vec3 out = Bearing(i * 120 + random.Range(-25, 25)) * 0.85f;
    const Vec3 from = kUp * random.Range(0.9f, 1.9f);
    d.body.Tube({from, from + out + kUp * 0.35f, from + out + kUp * 1.7f}, 0.19f, 4);
  }
  d.body.DarkenBelow(0, 3, 0.7f);
  return d.Take(200);
}

// One lump on top, four round it and six in a wide lower ring. The lower centres are at most 4 up
// and their vertical radius is at least 4.14, so the stand is closed down to the ground.
Model Canopy(Random& random) {
  std::vector<Lump> lumps{{kUp * 12.5f, {5.5f, 4, 5.5f}}};
  for (int i = 0; i < 10; ++i) {
    const bool upper = i < 4;
    const Vec3 out = Bearing(i * (upper ? 90 : 60) + random.Range(-18, 18)) * (upper ? 5.5f : 9.0f);
    lumps.push_back({out + kUp * ((upper ? 8.5f : 2.5f) + random.Range(-1, 1.5f)),
                     Vec3(4.6f, upper ? 3.8f : 4.6f, 4.6f) * random.Range(0.9f, 1.15f)});
  }
  // A stand has distance bands of its own and is seen much farther than a tree. Its solid covers
  // the stand as a whole, not single trunks.
  return {.parts = {{Lumps(lumps, kDeepLeaves, random), 0, 130},
                    {Domed(lumps, kDeepLeaves, 8, -3), 130, 330},
                    {Domed(lumps, kDeepLeaves, 5, -3), 330, kSkylineReach, Coat::Matt, true}},
          .solids = {{{kUp * 3.0f}, {15, 10, 15}}}};
}

// Lumps that sit on the ground.
Model Clump(Tones tones, Vec3 radii, int count, float reach, Random& random) {
  std::vector<Lump> lumps;
  for (int i = 0; i < count; ++i) {
    // The first lump has full size and sits in the middle; the others are smaller and lean against
    // it, one radius aside.
    const Vec3 size = radii * (i == 0 ? 1 : random.Range(0.55f, 0.8f));
    const Vec3 aside = i == 0 ? Vec3(0) : Bearing(i * 150 + random.Range(0, 60)) * radii.x;
    // The centre is raised by only 0.35 of the size, so the underside is sunk in the ground.
    lumps.push_back({aside + kUp * (size.y * 0.35f), size});
  }
  // One coarse mesh does two jobs: it is what is seen beyond kFineReach, and the shadow up to
  // there.
  const MeshData far = Wrapped(lumps, tones, 5, 1);
  return {.parts = {{Lumps(lumps, tones, random), 0, kFineReach},
                    {far, kFineReach, reach, Coat::Matt, true},
                    {far, 0, kFineReach, Coat::Shadow}}};
}

Model Grass(Random& random) {
  MeshData tuft;
  const Color foot = Color::Hex(0x66823A), tip = Color::Hex(0xC9C465);
  // Five blades of one triangle each. As i steps by three it is both the index of the blade's
  // first vertex and, times 24, a bearing 72 degrees on from the last.
  for (uint32_t i = 0; i < 15; i += 3) {
    const Vec3 out = Bearing(i * 24 + random.Range(-20, 20)), side = Cross(kUp, out) * 0.16f;
    const Vec3 root = out * 0.14f - kUp * 0.25f;
    tuft.vertices.insert(tuft.vertices.end(),
                         {{root - side, kUp, {}, foot},
                          {root + side, kUp, {}, foot},
                          {out * 0.55f + kUp * random.Range(0.55f, 0.95f), kUp, {}, tip}});
    // Each triangle is listed in both windings, so that a blade shows from either side.
    tuft.indices.insert(tuft.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 1});
  }
  return {.parts = {{tuft, 0, kFineReach, Coat::Matt, true}}};
}

Model TermiteMound(Random& random) {
  Draft d;
  d.body.Paint(palette::kRedEarth)
      .Lathe({{0.95f, -0.5f}, {0.55f, 0.7f}, {0.3f, 1.4f}, {0, 1.6f}}, 5);
  const float lean = random.Range(-0.15f, 0.15f);
  // Shears the mound: a vertex moves aside in proportion to its height, so the tip at 1.6 shifts
  // by up to 0.24 while the outline at ground level stays put.
  d.body.Edit([&](Vertex& v) { v.position.x += v.position.y * lean; }).DarkenBelow(0, 1.4f, 0.8f);
  return d.Take(190);
}

// The dome and the number of lumps keep their defaults.
Habit Blossom(Color low, Color high) {
  return {.tones = {low, high},
          .bark = Color::Hex(0x54402F),
          .fork = 3,
          .girth = 0.3f,
          .crown = 6.2f,
          .spread = 2.8f,
          .lump = {2.1f, 1.6f, 2.1f}};
}

}  // namespace

Model MakePlant(Plant plant, uint64_t seed) {
  // As a plant's number is below kPlants, neighbouring seeds never share a state between kinds:
  // seed 2 gives 44 for a cactus and 45 for a canopy.
  Random random(seed * kPlants + static_cast<uint64_t>(plant));
  switch (plant) {
    case Plant::Broadleaf:
      // The parity of the seed picks the leaves, without a draw from `random`.
      return Crowned({.tones = seed % 2 ? kLeaves : kDeepLeaves}, random);
    case Plant::YellowIpe:
      return Crowned(Blossom(Color::Hex(0xE6AC20), Color::Hex(0xFFDC3C)), random);
    case Plant::PinkIpe:
      return Crowned(Blossom(Color::Hex(0xB8478A), Color::Hex(0xF79AC8)), random);
    case Plant::Flamboyant:
      return Crowned({.tones = {Color::Hex(0xB04A24), Color::Hex(0xFF6232)},
                      .crown = 5.4f,
                      .spread = 3.5f,
                      .lump = {2.6f, 1.2f, 2.6f},
                      .dome = 1},
                     random);
    case Plant::Cerrado:
      return Crowned({.tones = {Color::Hex(0x4B6630), Color::Hex(0x9DAE48)},
                      .fork = 1.5f,
                      .girth = 0.24f,
                      .crown = 3.7f,
                      .spread = 1.9f,
                      .lump = {1.7f, 0.9f, 1.7f},
                      .dome = 0.8f,
                      .lumps = 3},
                     random);
    case Plant::Eucalyptus:
      return Eucalyptus(random);
    case Plant::Araucaria:
      return Araucaria(random);
    case Plant::RoyalPalm:
      return Palm({Color::Hex(0xBDB5A2), Color::Hex(0x4F9140), 12, 0, 0.28f, 3.6f, 1.1f, 10},
                  random);
    case Plant::CoconutPalm:
      return Palm({Color::Hex(0x9A7D58), Color::Hex(0x69A53C), 8.5f, 2, 0.21f, 3.7f, 1.1f, 10},
                  random);
    case Plant::Banana:
      return Palm({Color::Hex(0x8FA04E), Color::Hex(0x7DBB42), 2, 0.2f, 0.16f, 2.2f, 1, 7, 300},
                  random);
    case Plant::Cactus:
      return Cactus(random);
    case Plant::Canopy:
      return Canopy(random);
    case Plant::Bush:
      return Clump({Color::Hex(0x35602F), Color::Hex(0x7BA843)}, {1.3f, 1.2f, 1.3f}, 3, 210,
                   random);
    case Plant::FloweringBush:
      return Clump({Color::Hex(0x6E8440), Color::Hex(seed % 2 ? 0xFF5CA8 : 0xFF8A4A)},
                   {1.2f, 1.3f, 1.2f}, 2, 210, random);
    case Plant::Grass:
      return Grass(random);
    case Plant::Rock:
      return Clump({Color::Hex(0x756C62), Color::Hex(0xB8AE9E)}, {1.4f, 1, 1.2f}, 2, 260, random);
    case Plant::TermiteMound:
      return TermiteMound(random);
  }
  // Reached only by a value outside the enum. Without a default case, a compiler can warn about a
  // kind that was forgotten above.
  return {};
}

}  // namespace boleia::scenery
