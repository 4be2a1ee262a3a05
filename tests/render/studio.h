// A small screen with a camera at the origin looking along z, with no fog and no light but a white
// ambient one.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace boleia {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Is, color, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  // Compares red, green and blue only, and allows a total difference of about 7 steps in 255.
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

// Faces the camera.
inline MeshData Square(float size) {
  // Corners run from bottom left to top left, top right and bottom right, clockwise as the camera
  // sees them.
  MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    square.vertices.push_back({Vec3(uv - 0.5f, 0) * size, -kForward, uv});
  }
  return square;
}

struct Studio : testing::Test {
  Engine engine{{.screen = {128, 128}}};
  Graphics& graphics = engine.graphics;
  // Calls AddCamera while the members are being built, so engine has to be declared before it.
  Camera& camera = AddCamera();
  Picture shot;

  Studio() {
    graphics.quality.smoothEdges = false;
    graphics.environment = {.fog = {.enabled = false},
                            .ambient = kWhite,
                            .ambientFromSky = kWhite,
                            .ambientFromGround = kWhite};
  }

  Camera& AddCamera() {
    Camera& added = engine.scene.Add("Camera").Add<Camera>();
    // On the square screen a point at depth 2 is halfway to the edge when it is 1 m off the axis.
    added.fieldOfView = 90;
    added.clear = Camera::Clear::Color;
    return added;
  }
  MeshRenderer& AddSquare(Vec3 at, float size, Material material) {
    return engine.scene.Add("Square", at)
        .Add<MeshRenderer>(MakeMesh(Square(size)), MakeMaterial(std::move(material)));
  }

  void Shoot() {
    engine.Update(1.0f / 60);
    engine.Draw();
    // The picture is read between drawing and the end of the frame; keep this order.
    shot = graphics.ReadScreen();
    engine.EndFrame();
  }
  // In the last shot.
  Color At(Vec3 world) const {
    // Uses the main camera as it stands now, so don't move it between the shot and this call. The
    // point must fall within the picture.
    const Vec3 pixel = camera.WorldToScreen(world);
    return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
  }
  Color ShootCentre() {
    Shoot();
    // One metre straight ahead, which is the middle of the view wherever the camera is turned.
    return At(camera.object().TransformPoint(kForward));
  }
};

}  // namespace boleia
