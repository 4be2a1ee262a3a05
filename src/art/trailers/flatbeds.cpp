// Open decks and what is lashed to them: logs, pipes, coils and an excavator.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

constexpr auto kOpen = MeshBuilder::Ends::Open;

void AddHeadboard(Build& b, float height) {
  MeshBuilder& m = b.body.In(Finish::Paint);
  const float x = kHalf - 0.03f;
  m.ExtrudeZ({{-x, kFloor},
              {x, kFloor},
              {x, height - 0.3f},
              {x - 0.3f, height},
              {0.3f - x, height},
              {-x, height - 0.3f}},
             kNose - 0.08f, kNose);
  b.body.In(Finish::Accent).Mirrored([&] {
    for (float rib : {0.3f, 0.85f})
      m.Span({rib - 0.04f, kFloor, kNose - 0.16f}, {rib + 0.04f, height - 0.05f, kNose + 0.03f});
  });
}

void AddStakes(Build& b, int count, float margin, float height) {
  MeshBuilder& m = b.body.In(Finish::Paint);
  for (float z : b.Stations(count, margin)) {
    m.Box({0, kFloor + 0.06f, z}, {kHalf * 2 - 0.04f, 0.12f, 0.18f});
    m.Mirrored([&] {
      m.ExtrudeZ(
          {{kHalf - 0.14f, kFloor}, {kHalf, kFloor}, {kHalf, height}, {kHalf - 0.07f, height}},
          z - 0.06f, z + 0.06f);
    });
  }
}

// Up one side, over the shoulders (x, y) of a load, and down the other.
void AddStrap(Build& b, float z, Outline shoulders) {
  shoulders.insert(shoulders.begin(), {kHalf - 0.02f, kFloor});
  shoulders.push_back({0, shoulders.back().y});
  MeshBuilder& m = b.load.trim;
  const auto strap = m.Here();
  m.Paint(kStrap).Mirrored([&] {
    m.Surface({AtZ(shoulders, z - 0.045f), AtZ(shoulders, z + 0.045f)});
  });
  m.TwoSided(strap);
}

void AddLog(Build& b, Vec2 centre, float radius, float front, float back) {
  constexpr int kRound = 7;
  MeshBuilder& m = b.load.trim;
  const Outline section = Ellipse(centre, Vec2(radius), kRound);
  m.Paint(Color::Hex(0x7A5234) * b.random.Range(0.75f, 1.15f))
      .Loft({AtZ(section, back), AtZ(section, front)}, kOpen);
  m.Paint(Color::Hex(0xE6BF84) * b.random.Range(0.85f, 1.05f))
      .Polygon(AtZ(section, front), kForward)
      .Polygon(AtZ(section, back), -kForward);
  PrintOnRear(m.Paint(0xC48F52), Ellipse(centre, Vec2(radius * 0.5f), kRound), back);
}

// A tube along z whose bore can be seen.
void AddHollow(MeshBuilder& m, Vec3 back, float length, Vec2 radii, Color outside, Color end) {
  const auto placed = m.At(back, {90, 0, 0});
  const float bore = radii.x, r = radii.y;
  m.Paint(outside).Lathe({{r, 0}, {r, length}}, 14);
  m.Paint(end).Lathe({{bore, 0}, {r, 0}}, 14).Lathe({{r, length}, {bore, length}}, 14);
  m.Paint(outside * 0.3f).Lathe({{bore, length}, {bore, 0}}, 14);
}

void AddRamps(Build& b, float deck) {
  MeshBuilder& m = b.body.paint;
  m.Mirrored([&] {
    const auto raised = m.At({0.88f, deck, b.tail + 0.1f}, {6, 0, 0});
    m.Paint(b.Tint(0)).Span({-0.34f, 0, -0.06f}, {0.34f, 1.6f, 0.06f});
    for (int i = 0; i < 4; ++i) {
      const float y = 0.08f + i * 0.36f;
      PrintOnRear(m.Paint(palette::kUnderside),
                  {{-0.3f, y}, {0.3f, y + 0.2f}, {0.3f, y + 0.38f}, {-0.3f, y + 0.18f}}, -0.06f);
    }
  });
}

}  // namespace

void AddLogBunks(Build& b) {
  constexpr float kRadius = 0.28f, kRise = kRadius * 1.72f;
  AddDeck(b);
  AddHeadboard(b, b.top);
  AddStakes(b, 6, 1, b.top);
  const int rows = static_cast<int>((b.top - kFloor) / kRise);
  const float summit = kFloor + 0.12f + 2 * kRadius + kRise * (rows - 1);
  for (const Vec2 bundle :
       {Vec2(kNose - 0.35f, b.Middle() + 0.2f), Vec2(b.Middle() - 0.2f, b.tail + 0.15f)}) {
    for (int row = 0; row < rows; ++row) {
      const int count = 4 - row % 2;
      for (int i = 0; i < count; ++i) {
        const Vec2 centre((i - (count - 1) / 2.0f) * kRadius * 2,
                          kFloor + 0.12f + kRadius + kRise * row);
        const float shift = b.random.Range(-0.14f, 0.14f);
        AddLog(b, centre, kRadius * b.random.Range(0.92f, 1.1f), bundle.x + shift,
               bundle.y + shift);
      }
    }
    for (float share : {0.3f, 0.7f})
      AddStrap(b, Lerp(bundle.x, bundle.y, share),
               {{1.16f, summit - kRise}, {0.75f, summit + 0.03f}});
  }
}

void AddPipeBed(Build& b) {
  constexpr float kRadius = 0.375f, kRise = kRadius * 1.732f, kFirst = kFloor + 0.12f + kRadius;
  AddDeck(b);
  AddHeadboard(b, b.top - 0.3f);
  AddStakes(b, 5, 1.2f, kFloor + 1.1f);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 3 - row; ++i) {
      const Vec3 back((i - (2 - row) / 2.0f) * kRadius * 2, kFirst + kRise * row,
                      b.tail + 0.1f + 0.15f * row);
      AddHollow(b.load.paint, back, kNose - 0.3f - back.z, {kRadius - 0.06f, kRadius},
                b.Tint(2) * b.random.Range(0.88f, 1.0f), palette::kSignWhite);
    }
  }
  const float summit = kFirst + kRise * 2;
  for (float z : b.Stations(4, 2)) {
    AddStrap(b, z,
             {{kRadius * 3 + 0.02f, kFirst + 0.14f},
              {kRadius * 0.85f, summit + kRadius * 0.62f},
              {kRadius * 0.3f, summit + kRadius + 0.01f}});
  }
}

void AddCoilBed(Build& b) {
  constexpr float kLength = 1.4f;
  AddDeck(b);
  AddHeadboard(b, b.top - 0.3f);
  const float radius = (b.top - kFloor - 0.08f) / 2, y = b.top - radius;
  for (float z : b.Stations(3, 2)) {
    const Vec3 back(0, y, z - kLength / 2);
    AddHollow(b.load.paint, back, kLength, {0.32f, radius}, Color::Hex(0xB4BCC6),
              Color::Hex(0x8A929C));
    for (float turn : {0.48f, 0.66f}) {
      AddHollow(b.load.paint, back - kForward * 0.015f, 0.02f, {turn, turn + 0.03f}, palette::kIron,
                Color::Hex(0x666D76));
    }
    for (float offset : {-0.38f, 0.38f})
      AddStrap(b, z + offset, Arc({0, y}, radius + 0.02f, 12, 84, 4));
    MeshBuilder& m = b.body.In(Finish::Paint);
    m.Mirrored([&] {
      m.ExtrudeZ({{0.25f, kFloor}, {1.05f, kFloor}, {0.8f, kFloor + 0.5f}}, z - 0.85f, z + 0.85f);
    });
  }
}

void AddLowboy(Build& b) {
  const float deck = b.design.gear.FrameTop() + 0.22f, step = TrailerDesign::kLegs - 0.2f;
  AddDeck(b, kNose, step, kFloor);
  AddDeck(b, step, b.tail, deck);
  b.body.In(Finish::Paint)
      .Span({-kHalf + 0.02f, deck - 0.1f, step - 0.1f},
            {kHalf - 0.02f, kFloor + 0.02f, step + 0.1f});
  b.body.In(Finish::Paint).Box({0, kFloor + 0.25f, kNose - 0.45f}, {2, 0.5f, 0.6f}, 0.04f);
  AddRamps(b, deck);
  const float z = b.tail + 2.9f;
  MeshBuilder& chains = b.load.In(Finish::Grey);
  chains.Mirrored([&] {
    for (float end : kSides)
      chains.Beam({0.9f, deck + 0.5f, z + end * 1.7f}, {1.2f, deck, z + end * 2.6f}, Vec2(0.04f));
  });
  AddExcavator(b.load, {0, deck, z});
}

}  // namespace boleia::trailer
