/*
 * Plays the trailer freight board through its own prompts: take a route, back up to the trailer,
 * deliver it and collect the pay. Accept and Hitch drive the player through the first half, and
 * the tests place or drive the truck to the zone that ZoneOf names. TruckValues is taken before
 * any load and compared after delivery, while ExpectIdle checks that nothing of the job is left in
 * the scene. Hitch relies on Accept having put the truck in front of the trailer.
 */
#include <gmock/gmock.h>

#include "cab/semi_trailer.h"
#include "engine/core/data.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/currency.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "freight/trailer_board.h"
#include "play/player.h"
#include "road/prompt_zone.h"
#include "support/test_log.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using Route = FretesCarreta::Route;

struct TrailerBoard : testing::Test {
  TrailerBoard() { player.Wait(0.5f); }

  // Through the prompt of the company whose board holds the route.
  void Accept(const Route& route) {
    // The data file keys routes by the name of their accept button, and "from" gives the suffix
    // shared by the company's site and its opening button.
    const std::string id =
        player.engine.LoadData("trailer_freight.toml")["route"][route.accept->object().name]
            .Get<std::string>("from");
    player.Place("Site" + id);
    player.Wait(0.2f);
    // Arriving at the site may already have opened the board, so the button is tapped only if it
    // hasn't.
    if (!route.board->Active()) player.Tap("Abre" + id);
    player.Wait(0.3f);
    player.Tap(route.accept->object().name);
  }
  // Reverses until the button for correcting the position shows, for at most 8 s, then taps it. A
  // failed ASSERT returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  void Hitch() {
    player.Wait(0.3f);
    ASSERT_FALSE(player.Sees("CorrigePos"));
    player.SetKey(Key::S, true);
    const Object& button = player.Find("CorrigePos");
    ASSERT_TRUE(player.WaitUntil([&] { return button.Active(); }, 8));
    player.SetKey(Key::S, false);
    player.Tap("CorrigePos");
    player.Wait(0.2f);
  }
  std::string ZoneOf(const Route& route) const {
    return board.destinations[route.destination].zone->object().name;
  }
  // The order matters: the route test reads the body's mass as element 3.
  std::vector<float> TruckValues() const {
    const auto& steering = board.MainControl->sensitivityOfMobileControls;
    return {truck._vehicleTorque.engineTorque,
            truck._vehicleTorque.speedEngineTorque,
            static_cast<float>(truck._vehicleSettings.vehicleMass),
            truck.zorv_Rigidbody->mass,
            steering.speedMobileVolant,
            steering.speedButtonDirection};
  }
  // Holds after any finished job, whether or not its trailer was ever hitched.
  void ExpectIdle(const Route& route) {
    EXPECT_FALSE(truck.cameras.trailer);
    for (const SemiTrailer* trailer : player.engine.scene.FindAll<SemiTrailer>()) {
      EXPECT_FALSE(trailer->joint->connectedBody == truck.zorv_Rigidbody);
    }
    EXPECT_FALSE(route.parked->Active() || board.destinations[route.destination].marker->Active());
    for (const auto& cargo : route.cargo) EXPECT_FALSE(cargo->Active()) << cargo->name;
    for (const auto& zone : board.companyZones) EXPECT_TRUE(zone->Enabled());
    EXPECT_FALSE(board.AvisoCarreta->Active() || route.pay[0]->object().Active());
    EXPECT_FALSE(player.Find("CameraAltaFrete").Active());
  }

  Player player{"drive-2"};
  FretesCarreta& board = player.Get<FretesCarreta>("FretesCarreta");
  ZorvVehicleController& truck = player.Get<ZorvVehicleController>("Truck");
};

TEST_F(TrailerBoard, EveryRouteIsHitchedDeliveredAndPaidBothWays) {
  player.engine.Shared<Reachability>().forced = false;
  const std::vector<float> unloaded = TruckValues();
  constexpr int kRoutes = 32;
  ASSERT_EQ(std::ssize(board.routes), kRoutes);
  for (const Route& route : board.routes) {
    // The kind of pay picks the button and handler, and plus one it is the factor on the amount,
    // so doubled pay gives twice amounts[0].
    for (const auto pay : {FretesCarreta::kNormal, FretesCarreta::kDoubled}) {
      SCOPED_TRACE(route.acceptHandler + ", " + route.deliverHandlers[pay]);
      // Read before the route is accepted, so the difference covers the whole job.
      const float before = player.Money();
      Accept(route);
      ASSERT_NO_FATAL_FAILURE(Hitch());
      EXPECT_TRUE(truck.cameras.trailer && !route.parked->Active());
      EXPECT_GT(truck.zorv_Rigidbody->mass, unloaded[3]);

      player.Place(ZoneOf(route));
      player.Wait(0.2f);
      // The destination must offer exactly two things at this point, no matter how many children
      // its canvas has.
      EXPECT_EQ(std::ranges::count_if(board.destinations[route.destination].canvas->Children(),
                                      &Object::Active),
                2);
      player.Tap(route.pay[pay]->object().name);
      if (player.Sees("FecharAnuncio")) player.Tap("FecharAnuncio");
      const float paid = player.Money() - before;
      EXPECT_EQ(board.ValorFrete->text, "+ " + FormatReais(paid));
      EXPECT_EQ(paid, board.destinations[route.destination].amounts[0] * (pay + 1));
      // Exact equality is meant: a small rounding error left by each job would build up over the
      // 64 deliveries.
      EXPECT_EQ(TruckValues(), unloaded);
      ExpectIdle(route);
    }
  }
  EXPECT_EQ(player.engine.prefs.GetInt("Entregas"), 2 * kRoutes);
  EXPECT_EQ(board.QtdViagens->text, std::to_string(2 * kRoutes));
}

TEST_F(TrailerBoard, ATrailerNeverTakenIsClearedAndDoubledPayShowsOneAdvert) {
  const Route& route = board.routes.front();
  Accept(route);
  // Goes to the destination without calling Hitch, so the trailer still stands where the route put
  // it.
  player.Place(ZoneOf(route));
  player.Wait(1);
  // Empties the log, so the count below covers the tap on the doubled pay alone.
  TakeLogged(LogLevel::Info);
  player.Tap("PagaAssai1Dobrado");
  player.Wait(0.3f);
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Contains("MostrouPremiado").Times(1));
  player.Tap("FecharAnuncio");
  player.Wait(0.3f);
  EXPECT_FALSE(player.Sees("FecharAnuncio"));
  ExpectIdle(route);
}

TEST_F(TrailerBoard, PullingUpOpensTheOffersOnceAndDrivingOnClosesThem) {
  player.Drive("EmpRapidex");
  EXPECT_TRUE(player.Sees("RapidexEncomendasVbkExpress"));
  // A short push and 3 s of rolling carry the truck off the spot; the offers must then close by
  // themselves and still open by button.
  player.HoldKey(Key::W, 0.5f);
  player.Wait(3);
  EXPECT_FALSE(player.Sees("RapidexEncomendasVbkExpress"));
  player.Tap("AbreRapidex");
  EXPECT_TRUE(player.Sees("RapidexEncomendasVbkExpress"));
}

TEST_F(TrailerBoard, BackingHardIntoTheTrailerStopsThereUnharmed) {
  Accept(board.routes.front());
  // Keeps reversing for 6 s without tapping the button, so the truck is pressed against the
  // trailer.
  player.HoldKey(Key::S, 6);
  EXPECT_TRUE(player.Sees("CorrigePos"));
  EXPECT_EQ(truck.LifeShare(), 1);
}

TEST_F(TrailerBoard, ALoadedRigIsDrivenToItsDestination) {
  const Route& route = board.routes[9];
  Accept(route);
  ASSERT_NO_FATAL_FAILURE(Hitch());
  // The loaded rig covers the whole way by driving, where the route test places it at the zone.
  player.Drive(ZoneOf(route));
  EXPECT_LT(Angle(truck.cameras.trailer->Up(), kUp), 5);
  EXPECT_TRUE(player.Sees(route.pay[0]->object().name));
}

}  // namespace
}  // namespace boleia
