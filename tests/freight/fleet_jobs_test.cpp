/*
 * Gives each vehicle of the fleet one paid job and fails if a warning was logged. The kind of
 * board decides between a load carried on the vehicle and a trailer that is coupled first; both
 * helpers check that the vehicle stands level before delivering.
 */
#include <gmock/gmock.h>

#include "play/player.h"
#include "scenes/vehicles/fleet.h"
#include "support/test_log.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

void Visit(Player& player, const char* zone, std::initializer_list<const char*> buttons) {
  player.Place(zone);
  for (const char* button : buttons) {
    player.Wait(0.3f);
    player.Tap(button);
  }
}

void ExpectLevel(Player& player) {
  // The suspension gets a second to settle under the new load before the tilt is measured.
  player.Wait(1);
  EXPECT_LT(Angle(player.Vehicle()->object().Up(), kUp), 2.5f);
}

void HaulOnBoard(Player& player) {
  Visit(player, "EmpBrLogis", {"ActBRLogistica", "Eletronicos"});
  player.Wait(3);
  ExpectLevel(player);
  Visit(player, "TriEmpAlphaTrans", {"PagaEletronicos3600"});
}

void HaulATrailer(Player& player) {
  Visit(player, "SiteDistribuidora", {"DistribuidoraDocesAssai"});
  // S is held until the hitch button turns active, for at most 10 s, and released before the tap
  // that couples the trailer.
  player.SetKey(Key::S, true);
  const Object& hitch = player.Find("CorrigePos");
  player.WaitUntil([&] { return hitch.Active(); }, 10);
  player.SetKey(Key::S, false);
  player.Tap("CorrigePos");
  ExpectLevel(player);
  Visit(player, "TriEmpAssai", {"PagaAssai1"});
}

TEST(FleetJobs, EveryVehicleLoadsWithoutAWarningAndIsPaidForAJob) {
  Player player;
  for (const FleetVehicle& vehicle : LoadFleet(player.engine)) {
    SCOPED_TRACE(vehicle.kind);
    player.LoadScene("drive-" + std::to_string(vehicle.number));
    player.Tap("Garagem");
    const float before = player.Money();
    vehicle.board == FreightBoard::FretesCarreta ? HaulATrailer(player) : HaulOnBoard(player);
    EXPECT_GT(player.Money(), before);
    EXPECT_THAT(TakeLogged(LogLevel::Warning), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace boleia
