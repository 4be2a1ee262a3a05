/*
 * Plays through being towed, by tapping the same buttons and keys as a person would. One test
 * sinks an overturned truck and follows it home and away again; the other interrupts a tow by
 * pausing and by getting out.
 */
#include <gtest/gtest.h>

#include "map/map.h"
#include "play/health.h"
#include "play/player.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

TEST(Stranded, ATruckOnItsRoofInTheSeaIsTowedHomeForFree) {
  Player player("drive-1", {.touchScreen = true});
  player.Tap("Lugares/Garagem");
  Object& truck = player.Vehicle()->object();
  const Vec3 home = truck.Position();
  truck.SetPose({{0, 0, -1650}, Euler(0, 0, 180)});
  player.Wait(5);
  RequireSound(player);
  // Makes sure that the truck really lies in the sea, so that the tow has something to do.
  ASSERT_LT(truck.Position().y, kWaterLevel);

  player.Tap("Guincho");
  player.Tap("GuincharVeiculoGRATIS");
  player.Wait(15);
  EXPECT_LT(Distance(truck.Position(), home), 100);
  // Within 10 degrees of upright, after starting at 180.
  EXPECT_LT(Angle(truck.Up(), kUp), 10);

  // Home is somewhere to drive off from, not a yard whose fence stands ahead.
  player.Tap("FecharAnuncio");
  const Vec3 towed = truck.Position();
  const float life = player.Vehicle()->vehicleLife;
  player.Hold("ZorvButtonUp", 8);
  EXPECT_GT(Distance(truck.Position(), towed), 35);
  // Exactly equal, because even a slight knock during the drive would lower it.
  EXPECT_EQ(player.Vehicle()->vehicleLife, life);
}

TEST(Stranded, NeitherPausingNorGettingOutLeavesTheTowHalfDone) {
  Player player("drive-1");
  for (const char* button : {"Lugares/Garagem", "Guincho", "Guinchar"}) player.Tap(button);
  player.Press(Key::P);
  player.Wait(5);
  player.Tap("Continuar");

  player.Tap("Guincho");
  player.Press(Key::T);
  player.Wait(2);
  EXPECT_FALSE(player.Sees("Guinchar") || player.Sees("Guincho"));
}

}  // namespace
}  // namespace boleia
