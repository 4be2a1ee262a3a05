/*
 * Checks that zones show a prompt while the player is inside, using one visitor that jumps between
 * the middle of the zone and a place 50 m away. ShownWhen makes the jump, lets the engine run and
 * tells whether the prompt is active.
 */
#include "road/prompt_zone.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/zones/zones.h"

namespace boleia {
namespace {

class PromptZones : public testing::Test {
 protected:
  Engine engine;
  Object& prompt = engine.scene.Add("Prompt");
  Object& visitor = engine.scene.Add("Visitor", {50, 1, 0});

  PromptZones() {
    visitor.tag = "Player";
    // Without gravity, since there is no ground to stand on.
    visitor.Add<RigidBody>().useGravity = false;
    visitor.Add<BoxCollider>();
  }
  bool ShownWhen(bool inside) {
    visitor.SetPosition({inside ? 0 : 50, 1, 0});
    engine.Run(0.1f);
    return prompt.Active();
  }
};

TEST_F(PromptZones, ADisabledZoneFreezesItsPromptButKeepsTrackOfThePlayer) {
  OffCanvas& zone = AddPromptZone(engine.scene, "Zone", {}, prompt, {"truck"});
  // A visitor with another tag must not bring up the prompt.
  visitor.tag = "TrafficCar";
  EXPECT_FALSE(ShownWhen(true));
  EXPECT_FALSE(ShownWhen(false));
  visitor.tag = "Player";
  EXPECT_TRUE(ShownWhen(true));

  zone.SetEnabled(false);
  // The visitor leaves while the zone is off, so the prompt stays as it was; once on again, the
  // zone hides it without a new crossing.
  EXPECT_TRUE(ShownWhen(false));
  EXPECT_FALSE(zone.object().Find("Beacon/Ring")->Active());
  zone.SetEnabled(true);
  EXPECT_FALSE(ShownWhen(false));
  EXPECT_TRUE(zone.object().Find("Beacon/Ring")->Active());
}

TEST_F(PromptZones, AnExclusiveZoneShutsItsNeighboursWhileThePlayerIsInside) {
  OffTrigger& zone = AddZoneVolume(engine.scene, "Zone", {}).Add<OffTrigger>();
  zone.Canvas1 = prompt;
  for (Ref<BoxCollider>* other : {&zone.Posto1, &zone.Posto2, &zone.Posto3}) {
    *other = AddZoneVolume(engine.scene, "Other", {}).Get<BoxCollider>();
  }
  for (const bool inside : {true, false}) {
    EXPECT_EQ(ShownWhen(inside), inside);
    // Adds up the three flags: all neighbours are off while the visitor is inside, and all on
    // again afterwards.
    EXPECT_EQ(zone.Posto1->Enabled() + zone.Posto2->Enabled() + zone.Posto3->Enabled(),
              inside ? 0 : 3);
  }
}

}  // namespace
}  // namespace boleia
