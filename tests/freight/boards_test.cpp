/*
 * Plays the freight boards through simulated taps, keys and placements, then compares money,
 * stored counts and the visibility of scene objects with what each route's row promises. The
 * fixture holds one player and a pointer to the board, which Start has to fill before the other
 * helpers run, because they read the route table through it. A job passes through Accept,
 * ExpectLoaded, GoTo and ExpectPaid, and PlayEveryRoute chains these over the table in order. The
 * later tests borrow single steps of that chain to look at driving, closing a board and the job
 * line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/currency.h"
#include "engine/platform/preferences.h"
#include "engine/ui/graphic.h"
#include "freight/cargo_board.h"
#include "freight/job_line.h"
#include "gps/gps.h"
#include "map/map.h"
#include "play/player.h"
#include "road/prompt_zone.h"
#include "support/layout_check.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// In the order of the routes.
constexpr float kPay[] = {2500, 3000, 1000, 3300, 2100, 600,  3000, 2100, 2500,
                          2100, 3000, 3300, 3500, 2100, 3300, 2100, 2500, 2100,
                          2500, 3000, 3300, 2100, 2500, 2500, 3300, 3500};

class Boards : public testing::Test {
 protected:
  // The board is looked up once the scene is loaded and a starting place chosen; until then it is
  // null.
  void Start(const std::string& scene) {
    player.LoadScene(scene);
    player.Tap("Garagem");
    board = player.engine.scene.Find<CargoBoard>();
  }

  // Puts the truck in the zone instead of driving it there. The short run gives the zone time to
  // notice the truck before a button that it shows is tapped.
  void GoTo(const std::string& zone) {
    player.Place(zone);
    player.Wait(0.1f);
  }

  void Accept(const RouteRow& route) {
    GoTo(route.company);
    player.Tap(board->table.CompanyOf(route).openButton);
    // Without this pause the next tap would come as quickly as a double tap, which takes no
    // freight, as a test below shows.
    player.Wait(0.3f);
    player.Tap(route.cargoButton);
    // The extra 0.1 s carries the clock past the end of the loading time, so the load is in place
    // on return.
    player.Wait(board->TempoCarregamento + 0.1f);
  }

  // Looks through the names of all routes, not just the current one, so an object left over from
  // an earlier job spoils the comparison. The set drops names that several routes share. The
  // parameter is a plain function pointer, so a lambda passed here cannot capture anything.
  Names Showing(Names (*namesOf)(const RouteRow&)) const {
    std::set<std::string> shown;
    for (const RouteRow& route : board->table.routes) {
      for (const std::string& name : namesOf(route)) {
        if (board->fields.at(name)->Active()) shown.insert(name);
      }
    }
    return {shown.begin(), shown.end()};
  }
  Names Loads() const {
    return Showing([](const RouteRow& route) { return route.load; });
  }
  Names PayButtons() const {
    return Showing([](const RouteRow& route) { return Names{route.payButton}; });
  }

  void PlayEveryRoute(size_t count) {
    // Keeps the index into kPay in range: it has 26 entries, and the tests pass 20 or 26. A
    // failure returns from this helper only, and the calling test goes on.
    ASSERT_EQ(board->table.routes.size(), count);
    for (size_t i = 0; i < count; ++i) {
      const RouteRow& route = board->table.routes[i];
      SCOPED_TRACE(route.cargoButton);
      // The last payment notice ends on its own time, and would cut this one short.
      player.Wait(board->TempoTransferencia);
      // Read after the wait and before the job, so the difference later is this job's pay alone.
      const float before = player.Money();
      Accept(route);
      ExpectLoaded(route);
      GoTo(route.destination);
      ExpectPaid(route, i, before);
    }
  }

  void ExpectLoaded(const RouteRow& route) {
    EXPECT_THAT(Loads(), UnorderedElementsAreArray(route.load));
    EXPECT_EQ(player.Vehicle()->_sounds.volumeOfTheEngineSound, 1);
    // The height of the up vector is the cosine of the tilt, so 0.99 allows about 8 degrees.
    EXPECT_GT(player.Vehicle()->object().Up().y, 0.99f);
    EXPECT_FALSE(player.Find("GPSMenuVbkMax").ActiveSelf());
    // Calling back() needs a route with at least one node, so the guidance must already have
    // planned one when the job was accepted.
    EXPECT_LT(Distance(player.engine.scene.Find<GPS>()->rota.back()->posicao,
                       player.Find(route.destination).Position()),
              20);
  }

  // For the route at `index`, with `before` in the bank when it was taken.
  void ExpectPaid(const RouteRow& route, size_t index, float before) {
    EXPECT_THAT(PayButtons(), ElementsAre(route.payButton));
    player.Tap(route.payButton);
    player.Wait(0.1f);
    // A float holds whole amounts up to 16,777,216 exactly, so whole balances can be compared
    // without a tolerance.
    EXPECT_EQ(player.Money() - before, kPay[index]);
    EXPECT_EQ(player.Widgets()[route.popup], "+ " + FormatReais(kPay[index]));
    // Holds only if the count began at zero and the routes are played in table order: index 0
    // leaves 1, index 19 leaves 20.
    EXPECT_EQ(player.engine.prefs.GetInt("Entregas"), index + 1);
    // With the button gone, another tap cannot collect the same pay again.
    EXPECT_THAT(PayButtons(), ElementsAre());
    EXPECT_THAT(Loads(), ElementsAre());
    EXPECT_FALSE(player.Find(board->table.DestinationOf(route).marker).Active());
    EXPECT_TRUE(player.Find("GPSMenuVbkMax").ActiveSelf());
  }

  Player player;
  CargoBoard* board = nullptr;
};

TEST_F(Boards, EveryRouteOfTheRigidTruckPaysOnce) {
  Start("drive-1");
  PlayEveryRoute(20);
}

TEST_F(Boards, EveryRouteOfTheOldTruckPaysOnce) {
  Start("drive-3");
  // The loop compares what is shown with the table itself, so a wrong name in the table would
  // agree with itself there. This line names the expected object outright.
  EXPECT_THAT(board->table.routes[15].load, ElementsAre("CargaBoiadeiro"));
  PlayEveryRoute(20);
}

TEST_F(Boards, EveryFreightOfTheHaulerPaysOnceAndLeavesItUnloaded) {
  Start("drive-4");
  PlayEveryRoute(26);
  EXPECT_EQ(player.Vehicle()->_vehicleSettings.vehicleMass, 130'000);
  // The setting and the body's mass are separate values, and both have to come back from the
  // loaded figure, which is 400,000 for the route in the next test.
  EXPECT_EQ(player.Vehicle()->zorv_Rigidbody->mass, 130'000);
  EXPECT_EQ(player.Vehicle()->_vehicleTorque.engineTorque, 0.5f);
}

TEST_F(Boards, TheLoadedHaulerKeepsItsLaneAndOutOfTheWorkshops) {
  Start("drive-4");
  const RouteRow& route = board->table.routes[15];
  Object& icon = player.Find("IconeOficina2");
  Accept(route);
  EXPECT_FALSE(icon.Active());
  EXPECT_EQ(player.Vehicle()->_vehicleSettings.vehicleMass, 400'000);
  EXPECT_LT(player.Drive(route.destination).strayed, 4);
  player.Tap(route.payButton);
  EXPECT_TRUE(icon.Active());
}

TEST_F(Boards, ClosingABoardPutsEverythingBack) {
  Start("drive-1");
  GoTo("EmpBrLogis");
  player.Tap("ActBRLogistica");
  EXPECT_EQ(LayoutFaults(player.engine), "");
  EXPECT_EQ(player.Vehicle()->_sounds.volumeOfTheEngineSound, 0);
  EXPECT_FALSE(player.Find("DestVbkMax").Active());

  player.Tap("ViagemBrLogis/Panel/TitleBar/Fechar");
  player.Frame();
  EXPECT_TRUE(player.Sees("ActBRLogistica"));
  EXPECT_EQ(player.Vehicle()->_sounds.volumeOfTheEngineSound, 1);
  EXPECT_TRUE(player.Find("DestVbkMax").Active());
}

TEST_F(Boards, ADoubleTapOnTheOpenButtonTakesNoFreight) {
  Start("drive-1");
  GoTo("EmpBrLogis");
  // Taken while the button still shows, so both taps land on the same spot, the second on whatever
  // the board has put there.
  const Vec2 open = player.PointOn("ActBRLogistica");
  for (int tap = 0; tap < 2; ++tap) {
    player.Finger(1, open);
    player.Wait(0.05f);
    player.LiftFinger(1);
    player.Wait(0.05f);
  }
  EXPECT_TRUE(player.Sees("ViagemBrLogis"));
  EXPECT_FALSE(player.Sees("AguardarCarregamento"));

  // About 0.4 s after the first press, the board has to accept a tap again, which shows that it
  // ignored only the hasty one.
  player.Wait(0.2f);
  player.Tap("Ferramentas");
  EXPECT_TRUE(player.Sees("AguardarCarregamento"));
}

// Loaded, the truck stands where driving on takes it out of the gate, past posts that it hides.
TEST_F(Boards, TheTruckDrivesStraightOutOfTheGateUnscathed) {
  Start("drive-1");
  player.Drive("EmpBrLogis");
  player.Tap("ActBRLogistica");
  player.Wait(0.5f);
  player.Tap("Ferramentas");
  player.Wait(5);
  const ZorvVehicleController& truck = *player.Vehicle();
  const float life = truck.vehicleLife;
  player.HoldKey(Key::W, 7);
  const Site& site = player.engine.Shared<Map>().FindSite("BrLogistica");
  // The distance to a plot is negative inside it, so this asks for a truck more than 10 m beyond
  // its edge.
  EXPECT_GT(site.plot.DistanceTo(Flat(truck.object().Position())), 10);
  EXPECT_EQ(truck.vehicleLife, life);
}

// Straight in at the gate, towards the buildings, braking once they are near.
TEST_F(Boards, ADriverWhoStopsShortOfACompanysBuildingsIsInItsRing) {
  Start("drive-1");
  const Map& map = player.engine.Shared<Map>();
  ZorvVehicleController& truck = *player.Vehicle();
  Object& body = truck.object();
  // How far the solid colliders reach ahead of the body's origin. The ray below starts at the
  // origin, so this is taken off its distance: a hit at 12 m with a nose of 5 m leaves 7 m of
  // room, and the driver brakes.
  float nose = 0;
  for (const Collider* collider : body.GetAllInChildren<Collider>()) {
    if (!collider->IsTrigger())
      nose = std::max(nose, Dot(collider->WorldBounds().max - body.Position(), body.Forward()));
  }
  for (const Ref<OffCanvas>& zone : board->companyZones) {
    const Vec2 ring = Flat(zone->object().Position());
    // Zones carry no site, so each is matched to the site whose yard is nearest to it.
    const Site& site = *std::ranges::min_element(
        map.sites, {}, [&](const Site& s) { return s.yard.DistanceTo(ring); });
    if (site.OnQuay()) continue;  // nothing stands at the back of its apron
    SCOPED_TRACE(site.id);
    // The entrance faces outwards, so 2 m behind it is inside the gate, and the half turn points
    // the truck at the buildings.
    player.Place(site.entrance * Pose{{0, 0, -2}, Euler(0, 180, 0)}, 15);
    player.WaitUntil(
        [&] {
          const auto ahead = player.engine.physics.Raycast(body.Position() + kUp * 0.6f,
                                                           body.Forward(), 40, {.ignore = &body});
          const float room = ahead ? ahead->distance - nose : kInfinity;
          player.SetKey(Key::W, room > 8 && truck.KMh < 15);
          player.SetKey(Key::S, room <= 8);
          return room <= 8 && truck.KMh < 0.5f;
        },
        30);
    // W was already let go when the room fell to 8 m, but S is still held when the wait ends.
    player.SetKey(Key::S, false);
    player.Wait(0.2f);
    EXPECT_LT(truck.KMh, 1) << "at rest";
    EXPECT_TRUE(zone->ToDentro);
  }
}

TEST_F(Boards, TheTruckDoesNotDriveOnUnseenBehindABoard) {
  Start("drive-1");
  player.Place("EmpBrLogis", 40);
  player.Wait(0.1f);
  player.Tap("ActBRLogistica");
  const Vec3 opened = player.Vehicle()->object().Position();
  player.HoldKey(Key::W, 5);
  EXPECT_LT(Distance(player.Vehicle()->object().Position(), opened), 1);
}

// After a delivery at a place with no freight of its own, the line leads on to a company.
TEST_F(Boards, ADeliveryAddsToTheStoredCountAndTheLineLeadsOnToAnotherFreight) {
  Start("drive-1");
  player.Tap("FreteAtual");
  EXPECT_FALSE(player.engine.scene.Find<GPS>()->rota.empty());
  player.Wait(0.1f);
  const JobLine& line = *player.engine.scene.Find<JobLine>();
  EXPECT_EQ(line.title->text, "Pegue seu primeiro frete");

  const RouteRow& route = board->table.routes.front();
  Accept(route);
  EXPECT_EQ(player.Widgets()["FreteDestino"], "Mercado da Tia");
  // Changed in the middle of the job, so the 41 below can only come from adding to the stored
  // count, not to one remembered from before.
  player.engine.prefs.SetInt("Entregas", 40);
  GoTo(route.destination);
  EXPECT_EQ(LayoutFaults(player.engine), "");
  player.Tap(route.payButton);
  player.Wait(0.1f);
  EXPECT_TRUE(board->TransferenciaRealizada->Active());
  // The line stays hidden while the payment notice shows, and is back once TempoTransferencia has
  // run out.
  EXPECT_FALSE(line.panel->Active());
  player.Wait(board->TempoTransferencia);
  EXPECT_EQ(player.engine.prefs.GetInt("Entregas"), 41);
  EXPECT_FALSE(player.Sees(route.popup));
  ASSERT_TRUE(player.Sees("FreteAtual"));
  EXPECT_EQ(line.title->text, "Pegue um frete");
  EXPECT_NE(player.Widgets()["FreteDestino"], "Mercado da Tia");
}

}  // namespace
}  // namespace boleia
