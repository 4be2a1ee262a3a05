/*
 * Checks which trigger and collision events colliders send, in what order and with what values. An
 * Ear sits on an object and writes each enter and exit into a list of short strings, which the
 * tests compare whole, so a missing, doubled or misplaced event fails. Triggers puts an Ear on a
 * weightless 4 m zone at the origin; the collision test uses a plain Yard.
 */
#include <gmock/gmock.h>

#include "yard.h"

namespace boleia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear : Component {
  void OnTriggerEnter(Collider& other) override { heard.push_back("+" + other.object().name); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.object().name); }
  void OnCollisionEnter(const Collision& collision) override {
    heard.push_back("hit " + collision.collider.object().name);
    relativeVelocity = collision.relativeVelocity;
    impulse = collision.impulse;
    normal = collision.contacts[0].normal;
  }
  void OnCollisionExit(const Collision& collision) override {
    heard.push_back("left " + collision.collider.object().name);
  }
  // Empties the list, so that the next check sees only what came after this one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  int stays = 0;
  Vec3 relativeVelocity, impulse, normal;
};

class Triggers : public Yard {
 protected:
  Triggers() {
    physics.gravity = {};
    zone.SetTrigger(true);
  }
  // Built before the constructor's body runs, which then turns this box into a trigger.
  BoxCollider& zone = AddBox("Zone", {}, Vec3(4));
  Ear& ear = zone.object().Add<Ear>();
};

TEST_F(Triggers, ReportEachColliderToBothSides) {
  Object& truck = scene.Add("Truck", {0, 0, -10});
  truck.AddChild("Cab", {0, 0, 1}).Add<BoxCollider>();
  truck.AddChild("Box", {0, 0, -1}).Add<SphereCollider>();
  truck.Add<RigidBody>().SetVelocity({0, 0, 10});
  const Ear& driver = truck.Add<Ear>();
  // A disabled component is still told of touches, as the checks on its list show.
  ear.SetEnabled(false);
  Run(2);
  EXPECT_THAT(ear.heard, ElementsAre("+Cab", "+Box", "-Cab", "-Box"));
  EXPECT_THAT(driver.heard, ElementsAre("+Zone", "+Zone", "-Zone", "-Zone"));
  // Each part is 1 m long and crosses a 4 m zone, so it touches for 5 m, or 0.5 s at 10 m/s. That
  // is 25 steps, the first of them an enter: about 24 stays for each of the two.
  EXPECT_NEAR(ear.stays, 48, 3);
}

TEST_F(Triggers, GoByShapeAndLayerAndIgnoreStillScenery) {
  zone.object().SetLocalEuler({0, 45, 0});
  AddCrate({2.5f, 0, 2.5f});  // within its bounds only
  AddCrate({0, 1.2f, 0}).object().layer = 9;
  // The second crate lies well inside the zone, so only this setting keeps it silent.
  physics.SetLayersCollide(0, 9, false);
  AddRoad(20);
  Object& post = AddBox("Post", {0, -1, 0}).object();
  Run(0.1f);
  EXPECT_THAT(ear.Take(), IsEmpty());

  post.Translate({0.1f, 0, 0});
  Run(0.1f);
  EXPECT_THAT(ear.Take(), ElementsAre("+Post"));
}

// What lies wholly inside a turned, long zone touches it; what lies where it would if the zone were
// turned the other way does not.
TEST_F(Triggers, HoldWhatLiesWhollyInsideALongTurnedZone) {
  zone.object().SetLocalEuler({0, 30, 0});
  zone.SetShape({8, 4, 2});
  const Quat turn = zone.object().Rotation();
  // Three metres along the long axis is inside its 4 m half length. Turned the other way, the same
  // point is 60 degrees off that axis and 2.6 m to its side, where the zone reaches only 1 m.
  for (const auto& [name, at] : {std::pair("In", turn * (kRight * 3.0f)),
                                 std::pair("Out", Inverse(turn) * (kRight * 3.0f))}) {
    AddCrate(at, 10, Vec3(0.2f)).object().name = name;
  }
  Run(0.1f);
  EXPECT_THAT(ear.Take(), ElementsAre("+In"));
}

TEST_F(Triggers, EveryEnterHasItsExit) {
  RigidBody& crate = AddCrate({});
  Run(2);
  ASSERT_TRUE(crate.IsSleeping());
  EXPECT_NEAR(ear.stays, 99, 1);

  for (Object* object : {&crate.object(), &zone.object()}) {
    for (bool active : {false, true}) {
      object->SetActive(active);
      Run(0.1f);
    }
  }
  crate.isKinematic = true;
  zone.SetShape(Vec3(5));
  Run(0.1f);
  crate.object().Destroy();
  Run(0.1f);
  // The first pair ends when the crate is switched off, the second when the zone is, the third
  // when the crate is destroyed. Making it kinematic and resizing the zone add nothing.
  EXPECT_THAT(ear.heard, ElementsAre("+Crate", "-Crate", "+Crate", "-Crate", "+Crate", "-Crate"));
}

using Collisions = Yard;

TEST_F(Collisions, TellEachSideItsOwnView) {
  physics.gravity = {};
  const Ear& wall = AddBox("Wall", {0, 0, 3}, {9, 9, 1}).object().Add<Ear>();
  RigidBody& crate = AddCrate({}, 10);
  const Ear& ear = crate.object().Add<Ear>();
  crate.SetVelocity({0, 0, 6});
  Run(1);
  crate.SetVelocity({0, 0, -6});
  Run(0.2f);
  EXPECT_THAT(ear.heard, ElementsAre("hit Wall", "left Wall"));
  // Velocity is the other side's minus one's own: 0 - 6 = -6. Stopping 10 kg from 6 m/s takes an
  // impulse of 60, directed away from the wall, as the normal is.
  EXPECT_NEAR(ear.relativeVelocity.z, -6, 0.01f);
  EXPECT_NEAR(ear.impulse.z, -60, 1);
  EXPECT_NEAR(ear.normal.z, -1, 0.01f);
  EXPECT_EQ(wall.normal, -ear.normal);
  EXPECT_EQ(wall.relativeVelocity, -ear.relativeVelocity);
}

}  // namespace
}  // namespace boleia
