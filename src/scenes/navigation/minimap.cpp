// The minimap in the top right corner.
#include "art/kit/mesh_builder.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "gps/minimap_camera.h"
#include "scenes/navigation/pieces.h"
#include "scenes/zones/map_order.h"

namespace boleia::navigation {
namespace {

constexpr float kSide = 200;  // units
// Twice the pixels that it has at 720 lines, which smooths its edges there.
constexpr int kPixels = 400;
constexpr float kDepthOfView = 1000;  // m, above and below the truck

Object& AddArrow(Scene& scene) {
  const Outline arrow{{0, 25}, {18, -19}, {0, -9}, {-18, -19}};
  MeshBuilder m;
  // A negative inset grows the shape, here by 4 m, which leaves a dark rim round the white arrow.
  // The three polygons share one height, so the order of painting matters.
  m.Paint(Color::Hex(0x0B1018)).Polygon(AtY(Inset(arrow, -4), 0), kUp);
  m.Paint(kWhite).Polygon(AtY(arrow, 0), kUp);
  // The tip, the right corner and the notch: blue covers the right half and the left stays white.
  m.Paint(Theme::kBlue).Polygon(AtY({arrow[0], arrow[1], arrow[2]}, 0), kUp);
  Object& icon = scene.Add("playerIcone");
  icon.layer = kMinimapLayer;
  icon.Add<MeshRenderer>(MakeMesh(m.Take()), MakeMaterial(MapMaterial(MapOrder::Truck)));
  return icon;
}

}  // namespace

Camera& AddChartCamera(Scene& scene, std::string name, int pixels, const Data& look) {
  Camera& camera = scene.Add(std::move(name)).Add<Camera>();
  camera.orthographic = true;
  // The planes are measured from the camera, which stands kDistance from the truck. Subtracting
  // and adding the depth puts them 1000 m to either side of the truck.
  camera.nearClip = MinimapCamera::kDistance - kDepthOfView;
  camera.farClip = MinimapCamera::kDistance + kDepthOfView;
  camera.layers = LayerBit(kMinimapLayer);
  camera.clear = Camera::Clear::Color;
  camera.background = look.Get<Color>("land");
  camera.target = std::make_shared<RenderTexture>(Size(pixels));
  camera.frameInterval = static_cast<int>(look["frameInterval"].Within(1, 60));
  return camera;
}

// Leaves the arrow on the GPS and the camera on its icons, where AddLargeMap looks for the camera
// afterwards.
Button& AddMinimap(Object& canvas, GPS& gps, const Data& look) {
  gps.playerIcone = AddArrow(canvas.scene());
  Camera& camera = AddChartCamera(canvas.scene(), "cameraMinimapa", kPixels, look);
  // The size is half of what the picture spans, hence the division: 600 m across gives 300.
  camera.orthographicSize = look["across"].Within(50, 4000) / 2;
  camera.Render();  // so that it is not left black if the large map opens first
  MinimapCamera& follower = camera.object().Add<MinimapCamera>();
  follower.arrow = gps.playerIcone;
  follower.lead = look.Get<float>("lead");
  BillBoardIcones& icons = gps.object().Require<BillBoardIcones>();
  icons.cameraMinimapa = camera.object();
  icons.Watch(camera);

  Image& picture = AddImage(canvas, "MiniMapa",
                            At(Corner::TopRight, Vec2(Theme::kMargin), Vec2(kSide)), kWhite, 22);
  picture.texture = camera.target;
  // The frame reaches one unit beyond the picture on each side, so its corner radius is one more,
  // 23 against 22, to run parallel.
  Image& frame = AddImage(picture.object(), "Frame", Stretched(-1), Theme::kPanel, 23);
  frame.thickness = 3;
  return picture.object().Add<Button>();
}

}  // namespace boleia::navigation
