// The guidance on graphs small enough to work out by hand.
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "gps/gps.h"
#include "gps/requests.h"
#include "gps/route_drawer.h"
#include "support/test_log.h"

namespace boleia {
namespace {

using testing::ElementsAre;

// Lies on the ground plane; the neighbours are indices into the list passed to Start, and each
// link leads one way.
Point Node(float x, float z, std::vector<int> neighbours, int weight = 0) {
  return {.neighbours = std::move(neighbours), .position = {x, 0, z}, .weight = weight};
}

class Guidance : public testing::Test {
 protected:
  Engine engine;
  Object& truck = engine.scene.Add("Truck");
  Object& goal = engine.scene.Add("Goal");
  RouteDrawer& drawer = engine.scene.Add("GPS").Add<RouteDrawer>();
  GPS& gps = drawer.object().Add<GPS>();

  // The points must be set before the engine runs, because the tests read the graph that is built
  // from them, `pontos`.
  void Start(std::vector<Point> points) {
    gps.points = std::move(points);
    gps.playerReal = truck;
    gps.playerIcone = engine.scene.Add("Icon");
    engine.Run(0.05f);
  }
  void Ask(Vec3 destination) {
    goal.SetPosition(destination);
    gps.LigarGPS(truck, goal);
  }
  void MoveTo(float x, float z, float yaw = 0) {
    truck.SetPose({{x, 0, z}, Euler(0, yaw, 0)});
    engine.Run(0.15f);
  }
  std::vector<int> Route() const {
    std::vector<int> indices;
    // The route holds pointers into the contiguous `pontos`, so subtracting its start gives the
    // index.
    for (const Ponto* node : gps.rota) indices.push_back(node - gps.pontos.data());
    return indices;
  }
};

TEST_F(Guidance, TiesGoToTheEarlierNodeAndWeightsOnlyPutANodeOff) {
  Start({Node(0, 0, {1, 2}), Node(-10, 10, {3}), Node(10, 10, {3}), Node(0, 20, {})});
  // Nodes 0 and 1 are equally far from here, 5 m along each axis.
  EXPECT_EQ(gps.FindNearestPoint({-5, 0, 5}), &gps.pontos[0]);
  Ask({0, 0, 20});
  EXPECT_THAT(Route(), ElementsAre(0, 1, 3));

  gps.pontos[1].peso = 9;
  gps.pontos[2].peso = 5;
  Ask({0, 0, 20});
  EXPECT_THAT(Route(), ElementsAre(0, 2, 3));
  // A link costs its squared length, 10² + 10² = 200, so two make 400. The weight of 5 decided the
  // choice but is not part of the cost.
  EXPECT_EQ(gps.pontos[3].gCost, 400);

  EXPECT_EQ(gps.FindRoute(&gps.pontos[3], &gps.pontos[0]), nullptr) << "links are one-way";
  // A failed search leaves the earlier route standing.
  EXPECT_THAT(Route(), ElementsAre(0, 2, 3));
}

TEST_F(Guidance, DropsPassedNodesAndEndsStrictlyWithinTheRadius) {
  Start({Node(0, 0, {1}), Node(0, 50, {2}), Node(0, 100, {})});
  Ask({0, 0, 120});
  MoveTo(0, 5);
  EXPECT_THAT(Route(), ElementsAre(1, 2));
  EXPECT_THAT(drawer.line2->Positions(), ElementsAre(Vec3(0, 0, 5), Vec3(0, 0, 50)));
  MoveTo(0, 55);
  EXPECT_THAT(drawer.line->Positions(), ElementsAre(Vec3(0, 0, 100)));
  // The goal is at 120, so the truck is now exactly 20 m away and guidance goes on; at 100.5 it is
  // 19.5 m away and guidance ends.
  MoveTo(0, 100);
  EXPECT_TRUE(gps.gpsAtivado);
  MoveTo(0, 100.5f);
  EXPECT_FALSE(gps.gpsAtivado || drawer.line->Enabled() || drawer.line2->Enabled());
}

TEST_F(Guidance, PlansAgainOnlyFromANodeAhead) {
  Start({Node(0, 0, {1}), Node(0, 50, {}), Node(50, 0, {3}), Node(100, 0, {1})});
  Ask({0, 0, 50});
  // Node 2, at x = 50, is the nearest but lies behind a truck facing -x, so the old route stays.
  // Turned round, the truck has it ahead and the route starts there.
  MoveTo(40, 0, -90);
  EXPECT_THAT(Route(), ElementsAre(0, 1));
  MoveTo(40, 0, 90);
  EXPECT_THAT(Route(), ElementsAre(2, 3, 1));
}

TEST_F(Guidance, CostsSaturate) {
  // 90,000 squared is 8.1 billion, beyond an int. A cost that wrapped round could turn negative
  // and make the detour through node 1 look cheap.
  Start({Node(0, 0, {1, 2}), Node(9e4f, 0, {3}, 7), Node(0, 10, {3}), Node(0, 20, {4}),
         Node(0, 9e4f, {})});
  Ask({0, 0, 20});
  EXPECT_THAT(Route(), ElementsAre(0, 2, 3));
  Ask({0, 0, 9e4f});
  EXPECT_EQ(Route().back(), 4);
  EXPECT_EQ(gps.pontos[4].gCost, INT_MAX);
}

TEST_F(Guidance, ABadLinkIsRefusedAndTheEmptyGraphDrawsNothing) {
  Start({Node(0, 0, {1})});
  EXPECT_THAT(TakeLogged(LogLevel::SceneError),
              ElementsAre(testing::HasSubstr("not in the graph")));
  Ask({0, 0, 100});
  MoveTo(0, 5);
  EXPECT_TRUE(gps.gpsAtivado);
  EXPECT_THAT(drawer.line2->Positions(), testing::Each(Vec3(0)));
  EXPECT_TRUE(drawer.line->Positions().empty());
}

TEST_F(Guidance, ARequestAsksTwoSecondsAfterEachEnabling) {
  ExemploGPS& request = goal.Add<ExemploGPS>();
  request.origem = truck;
  request.destino = goal;
  request.gps = gps;
  goal.SetPosition({0, 0, 100});
  Start({Node(0, 0, {1}), Node(0, 100, {})});
  for (int job = 0; job < 2; ++job) {
    // 1.9 s is just short of the delay and the next 0.2 s passes it. The second round shows that
    // enabling starts the count afresh.
    engine.Run(1.9f);
    EXPECT_FALSE(gps.gpsAtivado);
    engine.Run(0.2f);
    request.SetEnabled(false);
    EXPECT_TRUE(gps.gpsAtivado);
    gps.gpsAtivado = false;
    request.SetEnabled(true);
  }
}

}  // namespace
}  // namespace boleia
