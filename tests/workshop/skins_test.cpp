/*
 * Dresses a truck in pictures from a gallery folder or a local HTTP server, and reads the outcome
 * from the size of its paint texture and the text on the skin button. The fixture builds a small
 * scene of one truck and its skin controls, and can restart the player on the same save folder to
 * show what is kept. The decoder is tested on its own first, with whole and shortened files.
 */
#include "scenes/skins/skins.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/picture_decoder.h"
#include "engine/platform/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "play/player.h"
#include "play/temp_dir.h"
#include "scenes/ui/kit.h"
#include "scenes/vehicles/body.h"
#include "support/http_server.h"
#include "support/layout_check.h"

namespace boleia {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Then = HttpServer::Reply::Then;

std::string Sample(const std::string& name) {
  std::ifstream file(std::filesystem::path(BOLEIA_TESTS_DIR) / "workshop/pictures" / name);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Pictures, EveryKindLoadsUprightAndNoneCutShortDoes) {
  for (const char* name :
       {"palette.png", "grey.png", "16-bit.png", "interlaced.png", "photo.jpg"}) {
    const std::string bytes = Sample(name);
    // The 8 limits the longer side: palette.png, which is 16 by 8 when the truck wears it below,
    // comes out as 8 by 4.
    const auto [picture, problem] = DecodePicture(bytes, 8);
    ASSERT_EQ(problem, "") << name;
    EXPECT_EQ(Size(picture.width, picture.height), Size(8, 4)) << name;
    // Rows 3 and 0 differ in brightness, so a picture loaded upside down would swap the two
    // values. The margin of 4 leaves room for JPEG loss and rounding.
    EXPECT_NEAR(picture.At(3, 3).g, 0xC0, 4) << name;
    EXPECT_NEAR(picture.At(3, 0).g, 0x40, 4) << name;
    // Starts from no bytes at all and stops where five are missing: a file of 100 bytes is tried
    // at lengths 0 to 95. Cuts within the last four bytes are not tried.
    for (size_t length = 0; length + 4 < bytes.size(); ++length) {
      EXPECT_NE(DecodePicture(bytes.substr(0, length), 8).problem, "") << name << " " << length;
    }
  }
}

struct Skins : testing::Test {
  Skins() {
    SavePng(Picture(3000, 1500), folder.path / "wide.png");
    SavePng(Picture(9000, 1), folder.path / "enormous.png");
    Start();
  }

  void Start() {
    // Replacing the player ends the old one, and the new one reads the same save folder, which
    // makes this a restart. The scene has to be registered anew each time before it can be loaded.
    player.emplace(EngineOptions{.saveDir = folder.path / "save", .picturesDir = folder.path});
    player->engine.scene.Register("skins", [](Scene& scene) {
      Object& column = AddColumn(AddCanvas(scene, "Canvas"), "Column", Centred({400, 500}));
      AddSkinControls(column, column, AddVehicleBody(scene.Add("Truck"), "rigid"), "rigid");
    });
    player->LoadScene("skins");
  }
  Size SkinSize() {
    const auto& texture = player->Get<Renderer>("Paint").material->texture;
    // A size of 0 stands for a truck without a skin.
    return texture ? texture->size() : Size(0);
  }
  std::string Status() { return player->Get<Text>("SkinBtnText").text; }
  void Pick(const std::string& entry) {
    player->Tap("PegarImagem");
    EXPECT_EQ(LayoutFaults(player->engine), "");
    player->Tap(entry);
  }
  void Fetch(const std::string& address, float seconds = 25) {
    player->Get<TextField>("inputText").text = address;
    player->Tap("skin");
    // The result of the wait is dropped, so running out of time is no failure here; a short wait
    // returns with the download still under way.
    player->WaitUntil([&] { return Status() != "Baixando…"; }, seconds);
  }

  // The server's replies need the folder's path, so the folder is declared first. The player comes
  // last and is destroyed before both.
  TempDir folder;
  const HttpServer server{{
      {"/skin", {"200 OK", Sample("palette.png")}},
      {"/moved", {"302 Found\r\nLocation: /skin"}},
      {"/to-file", {"302 Found\r\nLocation: file://" + (folder.path / "wide.png").string()}},
      {"/page", {"200 OK", "<html></html>"}},
      {"/stalled", {"200 OK", "\x89PNG", Then::Stall}},
      {"/endless", {"200 OK", "", Then::Flood}},
  }};
  std::optional<Player> player;
};

TEST_F(Skins, AGalleryPictureIsScaledKeptAndOnlyReplacedByAGoodOne) {
  Pick("wide.png");
  Pick("Fechar");
  Pick("enormous.png");
  EXPECT_THAT(Status(), StartsWith("Não conseguiu carregar a imagem de /"));
  // 3000 by 1500 was brought down to a longer side of 1024, hence 512. Neither closing the gallery
  // nor the refused picture has changed it.
  EXPECT_EQ(SkinSize(), Size(1024, 512));

  Start();
  EXPECT_EQ(SkinSize(), Size(1024, 512));

  // With the file gone the skin is lost after a restart, so what is remembered is where the
  // picture lies, not the picture.
  std::filesystem::remove(folder.path / "wide.png");
  Start();
  EXPECT_EQ(SkinSize(), Size(0));
  EXPECT_THAT(Status(), HasSubstr("wide.png"));
}

TEST_F(Skins, AFailedDownloadSaysWhyAndLeavesTheSkin) {
  Fetch(server.Address("/moved"));
  // Asserted, because the failures below are judged by this skin still being there. It came
  // through the redirect to /skin.
  ASSERT_EQ(SkinSize(), Size(16, 8)) << Status();

  const std::pair<std::string, const char*> failures[] = {
      {server.Address("/missing"), "404"},
      {server.Address("/page"), "não é uma imagem"},
      {server.Address("/stalled"), "demorou"},
      {server.Address("/endless"), "grande demais"},
      {server.Address("/to-file"), "http ou https"},
      {"file://" + (folder.path / "wide.png").string(), "http ou https"},
  };
  for (const auto& [address, reason] : failures) {
    Fetch(address);
    EXPECT_THAT(Status(), HasSubstr(reason)) << address;
    EXPECT_EQ(SkinSize(), Size(16, 8)) << address;
  }

  Pick("wide.png");
  EXPECT_EQ(SkinSize(), Size(1024, 512)) << "the gallery no longer reaches the truck";
}

TEST_F(Skins, LeavingTheSceneAbandonsADownload) {
  // Half a second ends the wait while the server is still stalling, so the scene is left in the
  // middle of a download.
  Fetch(server.Address("/stalled"), 0.5f);
  player->LoadScene("skins");
  Fetch(server.Address("/skin"));
  EXPECT_EQ(SkinSize(), Size(16, 8));
}

}  // namespace
}  // namespace boleia
