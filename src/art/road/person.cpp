/*
 * Builds a standing, walking or waving figure as one mesh. Remainders of look choose clothes,
 * skin, hair, bag and hat, so a given look gives the same person in every pose. Figure turns
 * stride into opposed swings of legs and arms, and the nested placements carry shins and shoes
 * along with the thighs.
 */
#include "art/road/person.h"

#include "art/scenery/model.h"

namespace boleia {
namespace {

constexpr uint32_t kSkins[] = {0xE8B98F, 0x8A5A3B, 0xC68E62, 0x5E3B28, 0xD9A577};
constexpr uint32_t kShirts[] = {0xF5C02C, 0xE0483C, 0x2F8FD0, 0xF2EDE0,
                                0x2FA565, 0xE877AE, 0xF28A2E};
constexpr uint32_t kTrousers[] = {0x2F4A7A, 0xC9B48A, 0x3A3A42, 0x3F6FB0};
constexpr uint32_t kHair[] = {0x23190F, 0x4A2E18, 0x17120E, 0xB9B4AA, 0x8A5A22};
constexpr auto kOpen = MeshBuilder::Ends::Open;

// Look 12 takes skin 2, shirt 5 and trousers 0. The size is unsigned, so even a negative look
// lands inside the table.
uint32_t Of(const auto& colors, int look) { return colors[look % std::size(colors)]; }
bool WearsDress(int look) { return look % 3 == 1; }

void Leg(MeshBuilder& m, int look, float side, float swing) {
  const auto hip = m.At({side * 0.1f, 0.86f, 0}, {swing, 0, 0});
  const uint32_t thigh = WearsDress(look) ? Of(kSkins, look) : Of(kTrousers, look);
  m.Paint(thigh).Cone({}, {0, -0.42f, 0}, 0.11f, 0.085f, 4, kOpen);
  // Placed within the hip's turn, so angles add. A negative swing goes forward with a straight
  // knee; a trailing leg at 26 bends as much again, which puts its shin at 52.
  const auto knee = m.At({0, -0.41f, 0}, {std::max(swing, 0.0f), 0, 0});
  m.Paint(look % 2 ? Of(kSkins, look) : thigh).Cone({}, {0, -0.4f, 0}, 0.08f, 0.06f, 4, kOpen);
  scenery::Block(m.Paint(0x33291F), {0, -0.45f, 0.05f}, {0.11f, 0.08f, 0.26f});
}

void Arm(MeshBuilder& m, int look, float side, float swing, float raised) {
  const auto shoulder = m.At({side * 0.22f, 1.37f, 0}, {swing, 0, side * raised});
  m.Paint(Of(kShirts, look)).Cone({0, 0.03f, 0}, {0, -0.24f, 0}, 0.07f, 0.07f, 4, kOpen);
  m.Paint(Of(kSkins, look)).Cone({0, -0.22f, 0}, {0, -0.6f, 0.09f}, 0.055f, 0.05f, 4, kOpen);
  if (side < 0 && look % 4 == 3) m.Paint(0xB9683F).Box({0, -0.72f, 0.09f}, {0.12f, 0.28f, 0.34f});
}

void Head(MeshBuilder& m, int look) {
  const auto neck = m.At({0, kPersonEyeHeight, 0});
  m.Paint(Of(kSkins, look)).Lathe({{0.05f, -0.19f}, {0.14f, -0.08f}, {0.14f, 0.08f}}, 6);
  // Halving look keeps hair from going in step with skin, whose table has five entries too.
  m.Paint(Of(kHair, look / 2)).Lathe({{0.16f, 0.06f}, {0.12f, 0.17f}, {0, 0.2f}}, 6);
  const float nape = WearsDress(look) ? -0.26f : -0.07f;
  m.Span({-0.13f, nape, -0.17f}, {0.13f, 0.09f, -0.03f});
  for (float x : {-0.05f, 0.05f}) scenery::Panel(m.Paint(0x1A1410), {x, 0, 0.142f}, {0.03f, 0.04f});
  if (look % 4 != 0) return;
  m.Paint(0xE3C77A).Lathe({{0, 0.1f}, {0.32f, 0.1f}, {0.15f, 0.14f}, {0.12f, 0.27f}, {0, 0.27f}},
                          6);
}

MeshData Figure(int look, float stride, float rightArmRaised) {
  MeshBuilder m;
  m.Smooth(100);
  // Spread legs reach less far down, so the body sinks, by 5 cm at a full stride on either foot.
  const auto bobbing = m.At(kUp * (-0.05f * stride * stride));
  for (float side : {-1.0f, 1.0f}) {
    Leg(m, look, side, side * stride * 26);
    Arm(m, look, side, -side * stride * 28, side > 0 ? rightArmRaised : 8);
  }
  Head(m, look);
  // Made after the limbs and head so that it flattens the torso alone.
  const auto flattened = m.At({}, {}, {1, 1, 0.7f});
  const Vec2 hem = WearsDress(look) ? Vec2(0.36f, 0.5f) : Vec2(0.22f, 0.8f);
  m.Paint(Of(kShirts, look)).Lathe({hem, {0.19f, 1.02f}, {0.24f, 1.37f}, {0.05f, 1.45f}}, 6);
  return m.Take();
}

}  // namespace

MeshData MakePerson(int look, float stride) { return Figure(look, stride, 8); }

MeshData MakeWavingPerson(int look) { return Figure(look, 0, 125); }

}  // namespace boleia
