/*
 * Gives the proving ground its help panel, its street lamps and a switch between day and night.
 * AddShowcase hangs them under one root object, whose ExampleScene gets the sun, the two ambient
 * colours and leave to light the lamps at night. One list of posts drives the lamps: the steel,
 * the lenses, the lights, the glows and the painted pools come from the same poses, so they stay
 * together when a post is moved.
 */
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/proving_ground/layout.h"
#include "scenes/ui/kit.h"
#include "vehicle/effects/demo_panel.h"

namespace boleia::proving_ground {
namespace {

constexpr Color kLampLight = Color::Hex(0xFFC878);
constexpr Vec3 kLampHead{0, 8.4f, 2.6f};  // from the foot of its post
constexpr float kLampSpacing = 42;

// Each faces the asphalt that it lights.
std::vector<Pose> LampPosts() {
  std::vector<Pose> posts;
  for (float z = kStraight.min.y + 6; z < 330; z += kLampSpacing) {
    posts.push_back({{kStraight.min.x - 2, 0, z}, Euler(0, 90, 0)});
  }
  for (const float x : {-60.0f, -20.0f, 20.0f}) {
    posts.push_back({{x, 0, kSkidPad.max.y + 2}, Euler(0, 180, 0)});
    posts.push_back({{x, 0, kSkidPad.min.y - 2}});
  }
  return posts;
}

// The ground is too large a mesh to take a light from every lamp, so their pools are painted.
MeshData LightPools(const std::vector<Vec3>& heads) {
  constexpr float kRadius = 12;
  MeshBuilder m;
  for (const Vec3 head : heads) {
    const Vec3 foot(head.x, 0, head.z);
    const auto placed = m.At(foot);
    // Marks where this pool starts, so that Edit leaves earlier pools alone. Recoloured from here,
    // a pool 42 m away would get a strength of 1 - 42 / 12 = -2.5, which squares to a bright 6.25.
    const auto pool = m.Here();
    // The inner rings give the squared falloff points to bend at: alpha is 0 at the rim, about
    // 0.04 at 0.7 of the radius, 0.18 at 0.35 and 0.42 in the middle.
    m.Lathe({{kRadius, 0}, {kRadius * 0.7f, 0}, {kRadius * 0.35f, 0}, {0, 0}}, 16);
    m.Edit(
        [&](Vertex& vertex) {
          const float strength = 1 - Distance(vertex.position, foot) / kRadius;
          vertex.color = kLampLight.WithAlpha(0.42f * strength * strength);
        },
        pool);
  }
  return m.Take();
}

void AddStreetLamps(Object& lights) {
  MeshBuilder posts, lenses;
  std::vector<Vec3> heads;
  for (const Pose& pose : LampPosts()) {
    // While these two live, shapes are placed from the foot of this post.
    const auto placed = posts.At(pose), lensPlaced = lenses.At(pose);
    posts.Paint(palette::kSteel)
        .Cone({}, {0, 7.4f, 0}, 0.13f, 0.07f, 6)
        .Tube({{0, 7.3f, 0}, {0, 8.2f, 0.5f}, kLampHead + Vec3(0, 0.12f, -0.3f)}, 0.05f, 4)
        .Box(kLampHead + Vec3(0, 0.12f, 0), {0.38f, 0.16f, 0.95f});
    lenses.Paint(kWhite).Box(kLampHead, {0.3f, 0.12f, 0.7f});
    heads.push_back(pose * kLampHead);
    auto& light = lights.AddChild("StreetLamp", heads.back()).Add<Light>();
    light.color = kLampLight;
    light.intensity = 5;
    light.range = kLampHead.y;  // it reaches what passes under it, and stops short of the ground
  }
  const auto lensMesh = MakeMesh(lenses.Take());
  Object& meshes = lights.AddChild("Meshes");
  meshes.Add<MeshRenderer>(MakeMesh(posts.Take()), MakeMaterial());
  // One lens mesh is drawn twice, plain here and glowing under lightsOn. The glows and the pools
  // hang on lightsOn too, so they come and go with it.
  meshes.AddChild("lightsOff").Add<MeshRenderer>(lensMesh, MakeMaterial());
  Object& lit = meshes.AddChild("lightsOn");
  lit.Add<MeshRenderer>(lensMesh, MakeMaterial({.emission = kLampLight}));
  lit.Add<LampGlow>(kLampLight, 3, heads);
  lit.Add<MeshRenderer>(MakeMesh(LightPools(heads)),
                        MakeMaterial({.shader = Shader::Additive, .depthOffset = 4, .order = -2}));
}

// Where the driving scenes have their minimap.
void AddHelp(Object& canvas) {
  Object& panel =
      AddPanel(canvas, "Background", At(Corner::TopRight, Vec2(Theme::kMargin), {372, 172}),
               PanelStyle::Glass);
  constexpr Vec2 kCell{176, 20}, kPadding{12, 8};
  const auto add = [&](const char* name, int cell, float columns) -> Text& {
    // Cells run left to right in two columns: cell 5 is column 1 of row 2, with its corner at
    // (188, 48).
    const Vec2 corner = kPadding + kCell * Vec2(cell % 2, cell / 2);
    Text& line = AddLabel(panel, name, "",
                          At(Corner::TopLeft, corner, kCell * Vec2(columns, 0.95f) - Vec2(6, 0)));
    line.size = 14;
    line.wrap = false;
    return line;
  };
  Text& heading = add("ControlText", 0, 2);
  heading.text = "Pista de testes: comandos";
  heading.bold = true;
  heading.color = Theme::kAmber;
  int cell = 2;
  for (const HelpLine& line : kHelpLines) add(line.name, cell++, 1);
  // An odd count is rounded up, so that this double-width line starts in the left column: 9
  // becomes 10.
  add("Lights", cell + cell % 2, 2);
}

}  // namespace

void AddShowcase(Scene& scene) {
  Object& root = scene.Add("ExampleScene");
  Object& canvas = AddCanvas(root, "Canvas");
  AddHelp(canvas);
  AddRoundButton(canvas, "DayNightButton", "theme-light-dark",
                 At(Corner::TopLeft, {Theme::kMargin, 96}, Vec2(Theme::kTouch)));
  AddStreetLamps(root.AddChild("Lights"));

  // The switch gives the sun an intensity of 1.
  Light& sun = AddSun(scene);
  sun.color = sun.color * sun.intensity;
  auto& example = root.Add<ExampleScene>();
  example.DirectionalLight = sun.object();
  // Taken from the environment as it stands now, so the scene's ambient light must be set before
  // this.
  example.dayColor = scene.engine().graphics.environment.ambient;
  example.nightColor = {0.2f, 0.19f, 0.26f};
  example.enableStreetLampsOnNight = true;
}

}  // namespace boleia::proving_ground
