// boleia-sheet: a contact sheet of vehicle models, each from several sides, for judging their
// looks.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "art/vehicles/traffic_model.h"
#include "engine/engine.h"
#include "engine/platform/picture_file.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/vehicles/body.h"

namespace boleia {
namespace {

// The settings of one run, with the defaults that the command line may replace. The width is that
// of one view, not of the whole sheet.
struct Sheet {
  std::vector<std::string> models;
  std::vector<std::string> views{"front", "rear", "side", "cab"};
  std::string file = "sheet.png";
  int width = 640;
  int columns = 4;
  bool traffic = false;
};

// Sets the whole pose and lens for each view, so nothing carries over from the view before. Cab
// views look out from the model's eye mount; the others are framed from its bounds.
void Aim(Camera& camera, const VehicleModel& model, const std::string& view) {
  Object& eye = camera.object();
  // Matches both "cab", looking ahead, and "cabin", turned 70 degrees aside. The near plane moves
  // in so that parts close to the eye are not cut away.
  if (view.starts_with("cab")) {
    camera.fieldOfView = 62;
    camera.nearClip = 0.05f;
    return eye.SetPose({model.mounts.eye, view == "cab" ? Euler(9, 0, 0) : Euler(16, 70, 0)});
  }
  const std::map<std::string, Vec3> angles{
      {"front", {6, 146, 0}}, {"face", {4, 165, 0}}, {"rear", {17, 30, 0}}, {"side", {2, 90, 0}}};
  const Vec3 size = model.bounds.Extent();
  const Vec3 towardsCamera = kForward * size.z *
                             (view == "face"    ? 0.5f
                              : view == "front" ? 0.1f
                              : view == "rear"  ? -0.08f
                                                : 0);
  // The larger distance wins, so both long and tall models fit: length 4 and height 1.5 give 6.6
  // from the length, but height 3 gives 9.9 from the height.
  const float distance =
      view == "face" ? size.y * 2.3f : std::max(size.z * 1.15f + 2, size.y * 3.3f);
  const Quat facing = Euler(angles.at(view));
  camera.fieldOfView = 30;
  camera.nearClip = 0.3f;
  // Backs away from the aimed point along the view direction, which keeps that point in the middle
  // of the shot.
  eye.SetPose({model.bounds.Centre() + towardsCamera - facing * kForward * distance, facing});
}

// At twice the size, to be averaged down.
void Paste(const Picture& shot, Picture& sheet, Size corner) {
  // Each sheet pixel is the mean of a 2 by 2 block of the shot, made opaque. The corner is in
  // sheet pixels, and half the shot must fit there.
  for (int y = 0; y < shot.height / 2; ++y) {
    for (int x = 0; x < shot.width / 2; ++x) {
      const auto pair = [&](int row) {
        return Lerp(shot.At(x * 2, row).ToColor(), shot.At(x * 2 + 1, row).ToColor(), 0.5f);
      };
      sheet.At(corner.x + x, corner.y + y) = Lerp(pair(y * 2), pair(y * 2 + 1), 0.5f).WithAlpha(1);
    }
  }
}

// Hides the detailed parts before putting one traffic mesh on the vehicle object itself, which
// stays active. The object's name doubles as the name of the design to load, so it must be the
// model's name.
void ShowAsTraffic(Object& vehicle) {
  for (Object* part : vehicle.Children()) part->SetActive(false);
  const VehicleDesign design = LoadVehicleDesign(vehicle.scene().engine(), vehicle.name);
  vehicle.Add<MeshRenderer>(MakeMesh(BuildTrafficModel(design, design.colors[0]).body),
                            MakeMaterial());
}

void Draw(const Sheet& sheet) {
  // Views are 16:9: a width of 640 gives a height of 360.
  const Size cell(sheet.width, sheet.width * 9 / 16);
  const int count = static_cast<int>(sheet.models.size() * sheet.views.size());
  // Rounds the rows up: 5 shots in 4 columns need (5 + 3) / 4 = 2 rows.
  Picture picture(cell.x * sheet.columns, cell.y * ((count + sheet.columns - 1) / sheet.columns));
  // Twice the cell each way, as Paste halves the shot.
  Engine engine({.screen = cell * 2});
  Object& sun = AddSun(engine.scene).object();
  Camera& camera = engine.scene.Add("Camera").Add<Camera>();
  MeshBuilder ground;
  ground.Paint(palette::kConcrete * 0.7f).Polygon(AtY(Ellipse({}, Vec2(200), 12), 0), kUp);
  engine.scene.Add("Ground").Add<MeshRenderer>(MakeMesh(ground.Take()), MakeMaterial());
  int index = 0;
  for (const std::string& name : sheet.models) {
    Object& vehicle = engine.scene.Add(name);
    const VehicleBody body = AddVehicleBody(vehicle, name);
    if (sheet.traffic) ShowAsTraffic(vehicle);
    for (const std::string& view : sheet.views) {
      // The camera sits at the driver's eye in these views, where the head would block it.
      body.driverHead->SetActive(!view.starts_with("cab"));
      Aim(camera, *body.model, view);
      // The sun turns with the camera, staying 25 degrees off its yaw, so every view is lit from
      // the same side.
      sun.SetRotation(Euler(42, camera.object().WorldEuler().y - 25, 0));
      // A step of zero brings the scene up to date without moving time on. The screen is then read
      // after drawing and before the frame ends.
      engine.Update(0);
      engine.graphics.DrawScene();
      // Rows fill from the highest y down: with two rows of 360, shot 0 starts at y 360 and shot 4
      // of 4 columns at y 0.
      Paste(
          engine.graphics.ReadScreen(), picture,
          {index % sheet.columns * cell.x, picture.height - (index / sheet.columns + 1) * cell.y});
      engine.EndFrame();
      ++index;
    }
    const FrameStats& stats = engine.graphics.Stats();
    fmt::print("{}: {} triangles in {} draws\n", name, stats.triangles, stats.drawCalls);
    // All models share one scene, so this one must be hidden before the next is drawn.
    vehicle.SetActive(false);
  }
  SavePng(picture, sheet.file);
}

}  // namespace
}  // namespace boleia

// The try covers the whole body, so a model that fails to load ends in a message and exit code 1.
int main(int argc, char** argv) try {
  boleia::Sheet sheet;
  CLI::App app("Draws a contact sheet of vehicle models.");
  app.add_option("models", sheet.models, "Names of files in data/models")->required();
  // Views come as one comma-separated word. Without the limit on extra arguments, "-v front,side
  // bus" would take "bus" as a view instead of a model.
  app.add_option("-v,--views", sheet.views)
      ->delimiter(',')
      ->allow_extra_args(false)
      ->check(CLI::IsMember({"front", "face", "rear", "side", "cab", "cabin"}));
  app.add_option("-o,--out", sheet.file, "The PNG to write");
  app.add_option("-w,--width", sheet.width, "Of one view, in pixels")->check(CLI::Range(16, 2048));
  // Draw divides by this, so zero must not get through.
  app.add_option("-c,--columns", sheet.columns)->check(CLI::PositiveNumber);
  app.add_flag("-t,--traffic", sheet.traffic, "The cheap models that traffic uses");
  CLI11_PARSE(app, argc, argv);
  boleia::Draw(sheet);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
