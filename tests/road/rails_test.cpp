// Guard rails on the real map, against the truck.
#include <gtest/gtest.h>

#include "map/map.h"
#include "play/player.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// One side of a road, -1 or 1, and the stretch along it, in metres, where a rail is expected. The
// road belongs to the map and has to outlive this.
struct Rail {
  const Road* road;
  float side;
  Span span;
};

class Rails : public testing::Test {
 protected:
  Rails() {
    player.Wait(0.5f);
    player.Tap("Lugares/Garagem");
    player.Wait(0.5f);
  }

  // The long ones, found as the land falls away 18 m out.
  std::vector<Rail> LongRails(size_t most) const {
    std::vector<Rail> rails;
    for (const Road& road : map.roads) {
      if (road.kind > RoadKind::Country) continue;
      for (const float side : {-1.0f, 1.0f}) {
        std::vector<Span> spans;
        for (float along = 0; along < road.centre.Length(); along += 4) {
          const Vec2 out =
              Flat(road.centre.PoseAt(along, side * (road.HalfWidthAt(along) + 18)).position);
          // Samples every 4 m, and leaves out bridges and places where the land lies less than 2.2
          // m below the road.
          if (road.BridgeAt(along) || road.centre.At(along).y - map.Height(out) < 2.2f) continue;
          // Gaps of up to 24 m are bridged: after a sample at 100, one at 124 extends the stretch
          // and one at 128 starts another.
          if (spans.empty() || along - spans.back().to > 24) spans.push_back({along});
          spans.back().to = along;
        }
        for (const Span span : spans) {
          // One that begins at a junction ends in its corner.
          if (span.from > 30 && span.to - span.from > 80 && rails.size() < most) {
            rails.push_back({&road, side, span});
          }
        }
      }
    }
    return rails;
  }

  // So far out from the asphalt's edge, 12 m on along the road, or back along it.
  void Drive(const Rail& rail, const std::function<float(float)>& out, float kmh, float seconds,
             float way = -1) {
    ZorvVehicleController& truck = *player.Vehicle();
    for (float gone = 0; gone < seconds; gone += 0.1f) {
      // Steers anew every tenth of a second towards a point 12 m ahead, turning only when it is
      // more than 3 degrees off. The out function gets the truck's present place along the road,
      // so a test can change the line on the way or take measurements there.
      const float along = Along(rail);
      const float ahead = along + way * 12;
      const Vec3 aim = truck.object().InverseTransformPoint(
          rail.road->centre.PoseAt(ahead, rail.side * (rail.road->HalfWidthAt(ahead) + out(along)))
              .position);
      player.SetKey(Key::D, YawOf(aim) > 3);
      player.SetKey(Key::A, YawOf(aim) < -3);
      player.SetKey(Key::W, truck.KMh < kmh);
      player.Wait(0.1f);
    }
    // Keys stay down until released, so the truck would otherwise keep steering into whatever
    // comes next.
    for (const Key key : {Key::A, Key::D, Key::W}) player.SetKey(key, false);
  }

  float Along(const Rail& rail) const {
    return rail.road->centre.NearestTo(Flat(player.Vehicle()->object().Position())).along;
  }
  // From the asphalt's edge, on the rail's side.
  float Out(const Rail& rail) const {
    const Vec3 at = player.Vehicle()->object().Position();
    const Course::Nearest nearest = rail.road->centre.NearestTo(Flat(at));
    const Pose middle = rail.road->centre.PoseAt(nearest.along);
    // The sideways distance from the middle less half the road's width: positive beyond the
    // asphalt, negative on it.
    return rail.side * Dot(at - middle.position, middle.rotation * kRight) -
           rail.road->HalfWidthAt(nearest.along);
  }
  void Place(const Rail& rail, float along, float out, float way, float kmh = 0) {
    const Vec3 at =
        rail.road->centre.PoseAt(along, rail.side * (rail.road->HalfWidthAt(along) + out)).position;
    // With way at -1 the truck faces against the road's direction.
    player.Place(Facing(at, way * Flat(rail.road->centre.DirectionAt(along))), kmh);
  }

  Player player{"drive-1"};
  // Declared after the player, whose engine it comes from.
  const Map& map = player.engine.Shared<Map>();
};

TEST_F(Rails, ATruckBehindARailDrivesOutRoundItsEndAndBackOnToTheRoad) {
  for (const Rail& rail : LongRails(4)) {
    SCOPED_TRACE(rail.road->name + " " + std::to_string(rail.span.from));
    // Behind the rail, 30 m in from its start and facing that end. At 12 km/h, 14 seconds cover
    // about 47 m, enough to pass it.
    Place(rail, rail.span.from + 30, 3.2f, -1);
    player.Wait(1);
    Drive(
        rail, [&](float along) { return along < rail.span.from + 20 ? 6.5f : 3.2f; }, 12, 14);
    EXPECT_LT(Along(rail), rail.span.from) << "out past the rail's end";
    Drive(
        rail, [](float) { return -3.0f; }, 12, 8);
    EXPECT_LT(Out(rail), 0) << "on the asphalt";
  }
}

TEST_F(Rails, ATruckThatDriftsIntoARailsEndCannotGetBehindIt) {
  for (const Rail& rail : LongRails(4)) {
    SCOPED_TRACE(rail.road->name + " " + std::to_string(rail.span.from));
    // On the asphalt, 40 m before the rail, heading for it at 30 km/h. In 8 seconds it covers
    // about 67 m, which would take it well past the end.
    Place(rail, rail.span.from - 40, -2, 1, 30);
    float furthest = -kInfinity;  // out from the asphalt, beside the rail's straight
    const auto aside = [&](float along) {
      // The first 12 m are left out, so only the straight part of the rail counts.
      if (along > rail.span.from + 12) furthest = std::max(furthest, Out(rail));
      return 2.0f;
    };
    Drive(rail, aside, 30, 8, 1);
    EXPECT_LT(furthest, 0.5f) << "m: never behind the rail";
  }
}

}  // namespace
}  // namespace boleia
