/*
 * Exercises the engine's tree of objects: the order of callbacks, loading, routines, dead
 * references, the clock, and how moves pass from parent to child. Small components serve as
 * probes, noting callbacks in a shared trace, running a function each frame or counting moves. A
 * test builds objects, runs frames through the engine and compares. Take empties the trace as it
 * hands it over, so each check sees only what came since the last.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/test_log.h"

namespace boleia {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Physics steps 50 times a second at normal time scale, so a frame of this length holds one step.
constexpr float kFrame = 1.0f / 50;

struct Tracer : Component {
  explicit Tracer(Trace& trace) : trace(trace) {}
  void Note(const char* what) { trace.push_back(object().name + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  Trace& trace;
};

struct Script : Component {
  std::function<void()> everyFrame = [] {};
  void OnFrame() override { everyFrame(); }
};

// The set of callbacks is worked out at compile time from what a component overrides; a Script
// must yield the frame callback alone.
static_assert(CallbacksOf<Script>() == Bit(Callback::Frame));

struct MoveCounter : Component {
  void OnMoved() override { ++moves; }
  void OnUnsettled() override { ++unsettled; }
  int moves = 0;
  int unsettled = 0;
};

// Counts once when started and again after each second, so 2 seconds make 3. The counter must
// outlive the routine.
Routine CountSeconds(int* count) {
  for (;;) {
    ++*count;
    co_await Seconds(1);
  }
}

struct SceneTest : testing::Test {
  Trace Take() { return std::exchange(trace, {}); }
  void Frame() { engine.Run(kFrame, kFrame); }

  // Declared before the engine and so destroyed after it, since tracers in the scene hold a
  // reference to it.
  Trace trace;
  Engine engine;
  Scene& scene = engine.scene;
};

TEST_F(SceneTest, CallsBackInOrderOnlyOnceTheSceneIsComplete) {
  scene.Register("one", [&](Scene&) {
    scene.Add("A").Add<Tracer>(trace);
    scene.Add("Off").Add<Tracer>(trace).SetEnabled(false);
    scene.Add("Hidden").Add<Tracer>(trace).object().SetActive(false);
    scene.Add("B").Add<Tracer>(trace);
    EXPECT_THAT(trace, IsEmpty());
  });
  scene.LoadNow("one");
  // A disabled component is still created but not enabled; one on an inactive object gets neither
  // call until the object is activated.
  EXPECT_THAT(Take(), ElementsAre("A create", "A enable", "Off create", "B create", "B enable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("A first", "B first", "A step", "B step", "A frame", "B frame",
                                  "A after", "B after"));

  // Deactivating and activating call back at once, but Destroy waits: B goes through one more
  // whole frame and is disabled and destroyed at its end. Hidden comes before B because it was
  // added earlier, although it was created later.
  scene.Find("A")->SetActive(false);
  scene.Find("B")->Destroy();
  scene.Find("Hidden", Search::IncludeInactive)->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("A disable", "Hidden create", "Hidden enable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("Hidden first", "Hidden step", "B step", "Hidden frame",
                                  "B frame", "Hidden after", "B after", "B disable", "B destroy"));
}

TEST_F(SceneTest, ATemplateIsAliveWhenInstantiateReturnsEvenInsideACallback) {
  const Template lamp = [&](Scene&) -> Object& {
    return scene.Add("Lamp").Add<Tracer>(trace).object();
  };
  scene.Add("Maker").Add<Script>().everyFrame = [&] {
    EXPECT_EQ(scene.Instantiate(lamp, Pose{{1, 2, 3}}).Position(), Vec3(1, 2, 3));
    EXPECT_THAT(Take(), ElementsAre("Lamp create", "Lamp enable"));
  };
  Frame();
  // The lamp was made during the frame callbacks, too late for its own OnFrame, but it still gets
  // its first-frame and after-frame calls in that same frame.
  EXPECT_THAT(Take(), ElementsAre("Lamp first", "Lamp after"));
}

TEST_F(SceneTest, RoutinesSurviveDisablingButNotDeactivatingWhileDelayedCallsSurviveBoth) {
  auto& owner = scene.Add("Owner").Add<Script>();
  int counted = 0, called = 0;
  owner.StartRoutine(CountSeconds(&counted));
  owner.CallEvery(1, 1, [&] { ++called; });
  EXPECT_EQ(counted, 1);

  owner.SetEnabled(false);
  engine.Run(2);
  EXPECT_EQ(std::pair(counted, called), std::pair(3, 2));

  // At scale 0 neither the routine nor the delayed call advances, so these 5 seconds add nothing
  // to the counts.
  engine.time.scale = 0;
  engine.Run(5);
  engine.time.scale = 1;
  owner.object().SetActive(false);
  owner.object().SetActive(true);
  engine.Run(2);
  // Deactivating ended the routine for good, which stays at 3, while the repeated call went on
  // from 2 to 4.
  EXPECT_EQ(std::pair(counted, called), std::pair(3, 4));

  owner.object().Destroy();
  engine.Run(2);
  EXPECT_EQ(called, 4);
}

TEST_F(SceneTest, ADeadReferenceIsLoggedByNameAndTheFrameGoesOn) {
  const Ref<Object> target = scene.Add("Crate");
  scene.Add("Yard").AddChild("Crane").Add<Script>().everyFrame = [=] { target->Rotate({0, 1, 0}); };
  int frames = 0;
  scene.Add("Next").Add<Script>().everyFrame = [&] { ++frames; };
  // Takes effect at the end of the frame, so the first frame still turns the crate and only the
  // second finds the reference dead: one error for two frames.
  target->Destroy();
  Frame();
  Frame();
  EXPECT_EQ(frames, 2);
  EXPECT_THAT(TakeLogged(LogLevel::SceneError),
              ElementsAre(AllOf(HasSubstr("Script on 'Yard/Crane'"), HasSubstr("'Crate'"))));
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesKeptObjects) {
  scene.Register("next", [](Scene& next) { next.Add("New"); });
  const Ref<Object> old = scene.Add("Old");
  Object& kept = scene.Add("Kept");
  kept.KeepAcrossLoads();
  kept.AddChild("Child").tag = "DATA";
  scene.Load("next");
  EXPECT_TRUE(old);
  Frame();
  EXPECT_FALSE(old);
  EXPECT_EQ(scene.Name(), "next");
  EXPECT_NE(scene.Find("New"), nullptr);
  EXPECT_EQ(scene.FindWithTag("DATA"), kept.Find("Child"));
  EXPECT_EQ(scene.Find("Kept/Child"), kept.Find("Child"));
  // A path has to match whole names, not the tail of one.
  EXPECT_EQ(scene.Find("ept/Child"), nullptr);
  // An unknown scene is refused at the call, not at the end of the frame.
  EXPECT_THROW(scene.Load("nowhere"), SceneError);
}

TEST_F(SceneTest, TheTimeScaleChangesHowOftenPhysicsStepsAndAStallIsClamped) {
  scene.Add("A").Add<Tracer>(trace);
  const auto steps = [&] { return std::ranges::count(Take(), "A step"); };
  engine.Run(1, 1.0f / 144);
  EXPECT_NEAR(steps(), 50, 1);
  engine.time.scale = 0.5f;
  engine.Run(1);
  EXPECT_NEAR(steps(), 25, 1);
  // One frame of 30 seconds would owe hundreds of steps even at half speed; at most 3 may be run.
  engine.Run(30, 30);
  EXPECT_LE(steps(), 3);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose) {
  Object& parent = scene.Add("Parent", {10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  Object& child = parent.AddChild("Child", {0, 0, 1});
  // The parent's quarter turn points the child's offset along x and its scale doubles it: 10 + 2 =
  // 12.
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5);
  parent.SetPosition({0, 5, 0});
  // The child is now at (2, 5, 0). The point lies 2 further along its forward axis, which the
  // scale of 2 makes 1 in local units.
  EXPECT_LT(Distance(child.InverseTransformPoint({4, 5, 0}), {0, 0, 1}), 1e-5);

  child.SetParent(&scene.Add("Other", {1, 1, 1}, Euler(20, 30, 40)));
  EXPECT_LT(Distance(child.Position(), {2, 5, 0}), 1e-5);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-5);
  // Hanging a parent under its own child would close a loop.
  EXPECT_THROW(child.Parent()->SetParent(&child), SceneError);
  EXPECT_THROW(child.SetPosition(Vec3(kInfinity)), SceneError);
}

// Unsettled is heard once between reads of the place, however many moves come between.
TEST_F(SceneTest, WhatIsUnsettledHearsOfItOnceUntilItsPlaceIsRead) {
  Object& root = scene.Add("Root");
  Object& child = root.AddChild("Child");
  const MoveCounter& heard = child.Add<MoveCounter>();
  Frame();
  (void)child.Position();
  root.SetPosition({1, 0, 0});
  root.SetPosition({2, 0, 0});
  child.SetLocalPosition({0, 1, 0});
  // Three moves, but the place was read only before the first of them. The read below arms the
  // notice again, so the next move brings the count to 2.
  EXPECT_EQ(heard.unsettled, 1);
  EXPECT_EQ(heard.moves, 3);
  EXPECT_EQ(child.Position(), Vec3(2, 1, 0));
  root.SetPosition({3, 0, 0});
  EXPECT_EQ(heard.unsettled, 2);
  EXPECT_EQ(heard.moves, 4);
}

// Moves stop short of a stale branch in which nothing hears them, until something there does.
TEST_F(SceneTest, AMoveReachesWhatHearsOfItThroughABranchThatHeardNothing) {
  Object& root = scene.Add("Root");
  Object& middle = root.AddChild("Middle");
  Object& leaf = middle.AddChild("Leaf");
  const auto moveTwice = [&](float x) {
    EXPECT_EQ(leaf.Position(), root.Position());  // all fresh, so that the second finds it stale
    root.SetPosition({x, 0, 0});
    root.SetPosition({x + 1, 0, 0});
    EXPECT_EQ(leaf.Position(), Vec3(x + 1, 0, 0));
  };
  moveTwice(1);

  Object& joined = scene.Add("Joined");
  const MoveCounter& joinedHears = joined.Add<MoveCounter>();
  // Keeping the local pose puts it right at the root's place, so it ends at 6 when moveTwice(5)
  // takes the root there.
  joined.SetParent(&middle, Object::Keep::Local);
  Frame();  // admits it
  // Joining may itself count as a move, so only the difference is checked.
  const int before = joinedHears.moves;
  moveTwice(3);
  EXPECT_EQ(joinedHears.moves, before + 2);

  const MoveCounter& leafHears = leaf.Add<MoveCounter>();
  Frame();
  moveTwice(5);
  EXPECT_EQ(leafHears.moves, 2);
  EXPECT_EQ(joined.Position(), Vec3(6, 0, 0));

  // What leaves the branch hears of it no more.
  middle.AddChild("Doomed").Add<MoveCounter>();
  Frame();
  moveTwice(7);
  middle.Find("Doomed")->Destroy();
  // Keeps its world position this time: it stays at 8, where moveTwice(7) left the root, while the
  // root goes on to 10.
  joined.SetParent(nullptr);
  Frame();
  const int left = joinedHears.moves;
  moveTwice(9);
  EXPECT_EQ(joinedHears.moves, left);
  EXPECT_EQ(joined.Position(), Vec3(8, 0, 0));
}

// A parent keeps track of which of its children were read, by their places among the others.
TEST_F(SceneTest, EveryChildOfAWideParentFollowsItAsSiblingsBeforeItLeave) {
  Object& root = scene.Add("Root");
  for (int i = 0; i < 40; ++i) root.AddChild("Child", {0, static_cast<float>(i), 0});
  // The last child is the one whose place shifts each time an earlier sibling leaves.
  const MoveCounter& last = root.Children().back()->Add<MoveCounter>();
  Frame();
  Object& elsewhere = scene.Add("Elsewhere");
  float x = 0;
  for (const size_t leaving : {35, 3, 30, 0, 5}) {
    // Every third child and the last are read, the rest stay stale. If the record of who was read
    // did not shift along with the places, the last child could miss the next move.
    root.SetPosition({x, 1, 0});  // all stale, then only some read
    for (size_t i = 0; i < root.Children().size(); i += 3) (void)root.Children()[i]->Position();
    (void)root.Children().back()->Position();
    // Four children leave for another parent and one is destroyed, so both ways out are covered.
    if (leaving == 5) {
      root.Children()[leaving]->Destroy();
      Frame();
    } else {
      root.Children()[leaving]->SetParent(&elsewhere);
    }
    const int unsettled = last.unsettled;
    root.SetPosition({++x, 0, 0});
    EXPECT_EQ(last.unsettled, unsettled + 1);
    for (const Object* child : root.Children()) EXPECT_EQ(child->Position().x, x) << child->name;
  }
}

}  // namespace
}  // namespace boleia
