/*
 * Throws random changes at a crowd of jointed bodies, both between steps and from inside collision
 * callbacks, and then plays the whole run a second time. Every choice comes from one seeded
 * generator shared by all, so a callback that came in another order would send the rest of the run
 * elsewhere. Equal final positions therefore speak for the whole course of events.
 */
#include <random>

#include "yard.h"

namespace boleia {
namespace {

// Does one of the things that a game may do to a body at any moment.
void Meddle(Object& one, Object& other, std::mt19937& dice) {
  // The object must have a body, a collider and a joint, since the cases below use them unchecked.
  RigidBody* body = one.Get<RigidBody>();
  Collider& collider = one.Require<Collider>();
  switch (dice() % 10) {
    case 0:
      return one.SetActive(!one.ActiveSelf());
    case 1:
      return collider.SetEnabled(!collider.Enabled());
    case 2:
      return collider.SetTrigger(!collider.IsTrigger());
    case 3:
      return body->SetEnabled(!body->Enabled());
    case 4:
      body->isKinematic = !body->isKinematic;
      return;
    case 5:
      // Braces fix the order of the three rolls from left to right. Places fall on a grid of 0 to
      // 7 with heights of 1 to 3.
      return one.SetPosition({dice() % 8, 1 + dice() % 3, dice() % 8});
    case 6:
      // Hanging an object under its own descendant would close a loop, so it is detached instead.
      return one.SetParent(other.IsWithin(one) ? nullptr : &other);
    case 7:
      one.Require<ConfigurableJoint>().connectedBody = other.Get<RigidBody>();
      return;
    case 8:
      return one.SetLocalScale(Vec3(0.9f + dice() % 3 * 0.1f));
    default:
      return one.Destroy();
  }
}

struct Meddler : Component {
  void OnTriggerEnter(Collider& other) override { Touch(other.object()); }
  void OnCollisionEnter(const Collision& hit) override { Touch(hit.collider.object()); }
  // Even as a contact ends, the other object must still be readable.
  void OnTriggerExit(Collider& other) override { EXPECT_FALSE(other.object().name.empty()); }
  void Touch(Object& other) {
    // Ground without a body is left alone and uses up no roll, because the body is tested first.
    // Otherwise about one touch in eight meddles.
    if (other.Get<RigidBody>() && (*dice)() % 8 == 0) Meddle(other, object(), *dice);
  }
  std::mt19937* dice = nullptr;
};

class Churn : public Yard {
 protected:
  // Gives where everything ended up.
  std::vector<Vec3> Play() {
    std::mt19937 dice(7);
    std::vector<Ref<Object>> things(12);
    AddTerrain();
    for (int step = 0; step < 1500; ++step) {
      for (Ref<Object>& thing : things) {
        // A reference turns false once its object is destroyed. Refilling before the picks below
        // means that they find a live object in every slot.
        if (thing) continue;
        const Vec3 at(dice() % 8, 1, dice() % 8);
        // Two in three are crates 2 m wide, so twelve things on an 8 m square are bound to
        // collide.
        thing = dice() % 3 ? AddCrate(at, 500, Vec3(2)).object() : AddVehicle({at}, 900).object();
        thing->Add<ConfigurableJoint>().MakeBallJoint(Vec3(45));
        thing->Add<Meddler>().dice = &dice;
      }
      Object& one = *things[dice() % things.size()];
      Meddle(one, *things[dice() % things.size()], dice);
      Run(Clock::kStep);
    }
    std::vector<Vec3> places;
    for (const Ref<Object>& thing : things) places.push_back(thing ? thing->Position() : Vec3(0));
    // The components point to the local generator, so they must be gone before it is.
    scene.Clear();
    return places;
  }
};

TEST_F(Churn, AnythingMayChangeAtAnyMomentAndTheRunRepeats) {
  const std::vector<Vec3> first = Play();
  // Compared without tolerance: the smallest drift between the two runs counts as a failure.
  EXPECT_EQ(Play(), first);
}

}  // namespace
}  // namespace boleia
