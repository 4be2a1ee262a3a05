// Finding the way in the real world: starting places, the menu, the maps and the autopilot.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <queue>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "freight/job_line.h"
#include "gps/gps.h"
#include "gps/requests.h"
#include "map/map.h"
#include "play/player.h"
#include "road/spawners.h"
#include "support/layout_check.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

class Journey : public testing::Test {
 protected:
  // Declared first because the members below refer to objects that it owns.
  Player player{"drive-1"};
  const Map& map = player.engine.Shared<Map>();
  GPS& gps = player.Get<GPS>("GPS");
  Object& truck = player.Find("Truck");

  // Dijkstra's search by true length in metres, as a yardstick for the routes of the GPS. Nodes
  // that cannot be reached stay at infinity.
  std::vector<float> ShortestFrom(const Ponto* start) const {
    std::vector<float> metres(gps.pontos.size(), kInfinity);
    // The queue yields its largest entry first, so distances are stored negated: of -5 and -3 it
    // gives -3, the nearer node.
    std::priority_queue<std::pair<float, const Ponto*>> open;
    for (open.emplace(0, start); !open.empty();) {
      const auto [negated, node] = open.top();
      open.pop();
      float& known = metres[node - gps.pontos.data()];
      // A node may be queued several times. The first time it comes out its distance is the
      // shortest, and later entries are skipped.
      if (known < kInfinity) continue;
      known = -negated;
      for (const Ponto* next : node->Destinos) {
        open.emplace(negated - Distance(node->posicao, next->posicao), next);
      }
    }
    return metres;
  }
};

TEST_F(Journey, EveryStartingPlaceIsInALaneAndFacesAlongIt) {
  EXPECT_EQ(LayoutFaults(player.engine), "");
  const SpawnInicial& spawn = *player.engine.scene.Find<SpawnInicial>();
  for (const Object* card : player.Find("Lugares").Children()) {
    SCOPED_TRACE(card->name);
    // The last choice closed the screen, so it is opened again, and the wheel's texture is cleared
    // so that only this card can set it.
    spawn.TelaSpawn->SetActive(true);
    spawn.Roda->texture = nullptr;
    player.Tap("Lugares/" + card->name);
    player.Wait(1);
    EXPECT_FALSE(spawn.TelaSpawn->Active());
    const Pose lane = map.lanes.PoseAt(map.lanes.Nearest(truck.WorldPose()));
    EXPECT_LT(Distance(lane.position, truck.Position()), 0.5f);
    EXPECT_LT(Angle(lane.rotation * kForward, truck.Forward()), 5);
    // Compares two truths, so the texture must be set for these two places and must stay unset for
    // the others.
    EXPECT_EQ(spawn.Roda->texture != nullptr,
              card->name == "Itororo" || card->name == "FazendaeMadeireira");
  }
}

// The GPS adds up squared lengths, which favours many short links over a few long ones, so its
// routes may be longer in metres than the shortest.
TEST_F(Journey, RoutesBetweenAllSitesAreNearlyTheShortest) {
  float worst = 0;
  for (const Site& from : map.sites) {
    Ponto* start = gps.FindNearestPoint(from.stop.position);
    const std::vector<float> shortest = ShortestFrom(start);
    for (const Site& to : map.sites) {
      Ponto* end = gps.FindNearestPoint(to.stop.position);
      ASSERT_TRUE(gps.FindRoute(start, end)) << from.id << " to " << to.id;
      float length = 0;
      for (size_t i = 1; i < gps.rota.size(); ++i) {
        length += Distance(gps.rota[i - 1]->posicao, gps.rota[i]->posicao);
      }
      worst = std::max(worst, Ratio(length, shortest[end - gps.pontos.data()]));
    }
  }
  // For a shortest way of 1,000 m, the route has to stay under 1,300 m.
  EXPECT_LT(worst, 1.3f);
}

TEST_F(Journey, TheMenusRouteGrowsAfterAWrongTurnAndEndsOnArrival) {
  player.Tap("Lugares/Marimba");
  player.Tap("AbrirGPS");
  EXPECT_EQ(LayoutFaults(player.engine), "");
  player.Tap("GPSMenuOficina");
  const int atFirst = player.RouteNodes();
  ASSERT_GT(atFirst, 10);

  // Drives somewhere other than the destination asked for, so the route has to be planned again
  // and grows.
  player.Drive("SiteBorracharia");
  EXPECT_GT(player.RouteNodes(), atFirst);
  // The route must begin near the truck, not where the first plan began.
  EXPECT_LT(Distance(gps.rota[0]->posicao, truck.Position()), 60);
  player.Drive("StartGaragem");
  EXPECT_LT(player.RouteNodes(), atFirst);
  EXPECT_LT(player.Drive("SiteOficina1").strayed, 2);
  EXPECT_EQ(player.RouteNodes(), 0);
  EXPECT_EQ(player.Vehicle()->LifeShare(), 1);
}

TEST_F(Journey, TheLargeMapStaysOverTheWorldAndGivesTheMinimapBack) {
  player.Tap("Lugares/Garagem");
  player.Tap("MiniMapa");
  EXPECT_EQ(LayoutFaults(player.engine), "");
  const Object& viewer = player.Find("CamGPS");
  // Enough presses to run into the limits of zoom and panning, which the checks below then
  // measure.
  for (int i = 0; i < 8; ++i) {
    for (const char* button : {"Side/Baixo", "Setas/Direita", "Setas/GpsUp"}) player.Tap(button);
  }
  EXPECT_GT(viewer.Position().y, 0);
  // Both coordinates stop short of the land's limit by the height of the camera: from 300 m up,
  // the view may go no nearer than 300 m to the edge.
  EXPECT_EQ(Flat(viewer.Position()), Vec2(Land::kLimit - viewer.Position().y));

  player.Tap("EscolherDestino");
  EXPECT_TRUE(player.Sees("GPSMenuAlphaTransportes"));
  EXPECT_FALSE(player.Get<Camera>("LargeMapCamera").Enabled());
  EXPECT_TRUE(player.Get<Camera>("cameraMinimapa").Enabled());
  // The icon's scale must be back at 1 once the large map has closed.
  EXPECT_EQ(gps.playerIcone->LocalScale(), Vec3(1));
}

TEST_F(Journey, MapIconsFaceWhicheverCameraDrawsThem) {
  const BillBoardIcones& icons = gps.object().Require<BillBoardIcones>();
  // Of those shown, how many face the camera, and how many do not.
  const auto drawnFacing = [&](const char* camera) {
    player.engine.Draw();
    const Vec3 eye = player.Find(camera).Position();
    std::pair<int, int> facing;
    for (const Ref<Object>& icon : icons.icones) {
      if (!icon->Active()) continue;
      // Two unit vectors less than a thousandth apart count as the same direction.
      const bool faces = Distance(icon->Forward(), glm::normalize(eye - icon->Position())) < 1e-3f;
      ++(faces ? facing.first : facing.second);
    }
    return facing;
  };
  player.Tap("Lugares/Garagem");
  const auto [shown, unturned] = drawnFacing("cameraMinimapa");
  EXPECT_GT(shown, 10);
  EXPECT_EQ(unturned, 0);
  player.Tap("MiniMapa");
  // The same number of icons must now face the other camera, so none was lost or left unturned in
  // the change.
  EXPECT_EQ(drawnFacing("LargeMapCamera"), std::pair(shown, 0));
  EXPECT_EQ(drawnFacing("cameraMinimapa").first, 0) << "turned for the large map only";
}

TEST_F(Journey, TheAutopilotLeavesACornerButSaysWhatWallsItIn) {
  const Site& site = map.FindSite("Garagem");
  // Yaw 135 points to +x and -z, the way the truck is already offset in the yard, so it starts
  // with its nose to the corner.
  player.Place(site.yard.pose * Pose{{21, 0, -21}, Euler(0, 135, 0)});
  EXPECT_FALSE(player.Sees("Lugares/Marimba")) << "leaving closes the starting screen";
  player.Drive("SiteLavaJato");

  const Pose gate = map.FindSite("LavaJato").entrance;
  // 60 m wide and turned with the gate, so it closes the whole opening.
  player.engine.scene.Add("Wall", gate.position, gate.rotation).Add<BoxCollider>(Vec3(60, 6, 1));
  EXPECT_THAT([&] { player.Drive("SiteGaragem"); },
              testing::ThrowsMessage<PlayError>(testing::HasSubstr("'Wall' is in the way")));
}

// A driver who follows the line pays the toll rather than the fine for a missing tag, either way.
TEST_F(Journey, TheRouteLeadsThroughTheTollLaneThatTakesMoney) {
  for (int plaza = 1; plaza <= 4; ++plaza) {
    SCOPED_TRACE(plaza);
    // The frame for the rest of the check: z runs along the road through the plaza and x across
    // it.
    const Pose tagsOnly = player.Find(fmt::format("TollFine{}", plaza)).WorldPose();
    const Pose fromPlaza = tagsOnly.Inverted();
    // How far to the side of the fine's lane the paying lane lies.
    const float paying = (fromPlaza * player.Find(fmt::format("Toll{}", plaza)).Position()).x;
    const auto at = [&](float ahead) {
      return gps.FindNearestPoint(tagsOnly * Vec3(paying, 0, ahead));
    };
    ASSERT_TRUE(gps.FindRoute(at(-300), at(300)));
    std::optional<float> crossing;
    for (size_t i = 1; i < gps.rota.size(); ++i) {
      const Vec3 a = fromPlaza * gps.rota[i - 1]->posicao, b = fromPlaza * gps.rota[i]->posicao;
      // Finds where the link cuts the line z = 0. With a.z = -30 and b.z = 10 the share is 30 / 40
      // = 0.75 of the way from a to b. The condition keeps the divisor above zero.
      if (a.z < 0 && b.z >= 0) crossing = Lerp(a.x, b.x, -a.z / (b.z - a.z));
    }
    // Stops here if no link crosses the plaza, since reading an empty optional below would be
    // undefined.
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(*crossing, paying, 1.5f);
  }
}

// Customers are reached by a freight's own guidance, so only those who give freight are listed; but
// every site has its landmark on the minimap.
TEST_F(Journey, TheMenuListsTheCompaniesThatGiveFreightAndTheMapShowsEverySite) {
  std::vector<std::string> givers, listed;
  for (const JobLine::Goal& company : player.engine.scene.Find<JobLine>()->companies) {
    givers.push_back(company.place);
  }
  player.Tap("Lugares/Garagem");
  player.Tap("AbrirGPS");
  for (const Object* entry : player.Find("TextoEmpresas/Entries").Children()) {
    for (const Object* part : entry->Children()) {
      if (part->name == "Label") listed.push_back(part->Require<Text>().text);
    }
    EXPECT_TRUE(player.Sees(entry->name));
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(givers));
  // Two empty lists would also match each other, so the number is checked as well.
  EXPECT_EQ(givers.size(), 7);
  for (const Site& site : map.sites) {
    const auto& parts = player.Find("Site" + site.id).Children();
    EXPECT_TRUE(std::ranges::any_of(parts, [](const Object* part) {
      return part->name == "MapIcon";
    })) << site.id;
  }
}

TEST_F(Journey, TheAutopilotKeepsToATollsFreeLanePastItsIslandBeforeChangingOver) {
  // Starts in the lane of the first plaza's fine, where turning too early for the destination
  // would lead into the island.
  player.Place("TollFine1");
  const DriveResult drive = player.Drive("TriMercadoTia");
  EXPECT_EQ(drive.reversals, 0);
  EXPECT_LT(drive.strayed, 2);
}

}  // namespace
}  // namespace boleia
