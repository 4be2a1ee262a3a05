/*
 * Puts the weather through its four modes and checks light, sky, rain, sound and glass after each.
 * The modes share one Weather object, so whatever one fails to reset shows up in the next. A last
 * part checks that shelter stops the falling rain.
 */
#include "cab/weather.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "play/player.h"
#include "road/ambient.h"

namespace boleia {
namespace {

TEST(Weather, EachModeSetsTheWholeLookWhateverCameBefore) {
  Player player("drive-1");
  Weather& weather = player.Get<Weather>("Weather");
  const Environment& air = player.engine.graphics.environment;
  const TextureVideo& drops = player.Get<TextureVideo>("Respingos");
  EXPECT_TRUE(drops.frames.empty()) << "made before the glass was wet";
  // Rain flips at every step of this order, so a mode that leaves it alone is caught. Both night
  // modes expect the same light.
  const std::tuple<void (Weather::*)(), bool, bool, Light*> modes[] = {
      {&Weather::AtivouNoiteChuva, true, true, weather.LNoite.Get()},
      {&Weather::AtivouSol, false, false, weather.LDia.Get()},
      {&Weather::AtivouChuva, false, true, weather.LChuva.Get()},
      {&Weather::AtivouNoite, true, false, weather.LNoite.Get()}};
  for (const auto& [choose, night, rain, light] : modes) {
    (weather.*choose)();
    player.Wait(0.2f);
    for (const auto& other : {weather.LDia, weather.LChuva, weather.LNoite}) {
      EXPECT_EQ(other->Running(), other == light);
    }
    EXPECT_EQ(air.sky.stars > 0, night);
    EXPECT_EQ(air.wetness > 0, rain);
    EXPECT_EQ(player.Find("Particula_Chuva").Active(), rain);
    EXPECT_EQ(weather.SomNoite->IsPlaying(), night);
    EXPECT_EQ(weather.SomDia->IsPlaying(), !night && !rain);
    if (rain) {
      const auto& shown = drops.object().Require<MeshRenderer>().material->texture;
      // The picture on the glass must be one of the frames made since the first rain.
      EXPECT_TRUE(std::ranges::count(drops.frames, shown) == 1);
    }
  }

  weather.AtivouChuva();
  // Shelter comes first, so the second round proves that the rain returns.
  for (const bool sheltered : {true, false}) {
    player.Place(sheltered ? "Pump1" : "StartMarimba");
    player.Wait(0.5f);
    EXPECT_EQ(player.Find("Particula_Chuva").Active(), !sheltered);
  }
}

}  // namespace
}  // namespace boleia
