/*
 * Checks the order in which objects, routines, tweens, events and services begin and end. A
 * component writes a word into a shared trace at each stage of its life, and the tests compare the
 * whole trace, so a missing, extra or misplaced call shows up. TakeTrace empties the trace as it
 * reads it, so each expectation covers what happened since the last.
 */
#include "engine/content/scenes.h"
#include "engine/script.h"
#include "support/stage.h"

namespace test {
namespace {

/// What happened, in order, a word at a time.
std::string trace;
void Note(const std::string& word) { trace += (trace.empty() ? "" : " ") + word; }
std::string TakeTrace() { return std::exchange(trace, {}); }

struct Diary : Object {
  ~Diary() override { Note("service-gone"); }
};

class Witness : public Behaviour, public Installer {
 public:
  static void Describe(Type<Witness>& type) { type.Field("poked", &Witness::poked); }

  void InstallBindings(Container& services) override { services.Bind<Diary>().Eager(); }
  void OnCreated() override { Note(node->name + ":created"); }
  void OnEnabled() override { Note(node->name + ":on"); }
  void OnFirstFrame() override { Note(node->name + ":first"); }
  void OnDisabled() override { Note(node->name + ":off"); }
  void OnDestroyed() override { Note(node->name + ":destroyed"); }

  // Notes its first number within StartRoutine and one more each frame, without end; the trace
  // shows just when it was stopped.
  Routine Count(int from) {
    for (;; ++from) {
      Note(std::to_string(from));
      co_await NextFrame();
    }
  }
  Routine HideSelf(std::string word) {
    // This stops the routine while it is still running. It goes on to its next co_await and no
    // further, and `word` must stay readable until then.
    node->SetActive(false);
    Note(word);
    co_await NextFrame();
    Note("never");
  }
  Routine Await(Routine inner) {
    co_await inner;
    Note("after");
  }
  Routine Throw() {
    co_await NextFrame();
    // Throws std::out_of_range, an exception that is not the engine's own.
    std::vector<int>().at(1);
  }

  Event<> poked;
  int count = 7;
};
REGISTER_COMPONENT(Witness);

class Lifetimes : public Stage {
 protected:
  Lifetimes() {
    top = Load("top: {children: {a: {Witness: {}}, b: {Witness: {}}}}");
    a = Find<Witness>("a");
    b = Find<Witness>("b");
    trace.clear();
    // Lets the first-frame calls happen here, so that they do not turn up in the tests' traces.
    Step();
    trace.clear();
  }

  Ref<Node> top;
  Ref<Witness> a, b;
};

TEST_F(Lifetimes, AllAreCreatedBeforeAnyIsEnabledAndInactiveOnesWait) {
  Load("x: {Witness: {}, children: {y: {Witness: {}}, z: {Witness: {}, active: false}}}");
  // z is inactive, so it is not even created yet, and nothing of it appears.
  EXPECT_EQ(TakeTrace(), "x:created y:created x:on y:on");
  Step();
  EXPECT_EQ(TakeTrace(), "x:first y:first");
  Find("x")->Destroy();
  Step();
  EXPECT_EQ(TakeTrace(), "x:off y:off x:destroyed y:destroyed");
}

TEST_F(Lifetimes, ADestroyedObjectKeepsItsFieldsUntilWhatItCameWithIsReleased) {
  a->node->Destroy();
  // Destroy takes effect in the next step; until then the reference still tests as true.
  EXPECT_TRUE(a);
  Step();
  EXPECT_FALSE(a);
  EXPECT_EQ(a->count, 7);
  a->poked.Invoke();
  EXPECT_EQ(top->Children().size(), 1u);

  top->Destroy();
  Step();
  // A new Witness may now take the place of the old one, and the stale reference must not mistake
  // it for its own.
  World::Create("takes the freed slots")->Add<Witness>();
  EXPECT_FALSE(a);
  EXPECT_THROW(a->count = 1, Error);
}

TEST_F(Lifetimes, AnEventRunsOverASnapshotSkipsTheDeadAndSurvivesAThrow) {
  Event<> event;
  // The first handler removes b, adds another and throws. The call in progress still runs b and
  // leaves out the newcomer, a is skipped because its node is gone, and the error is reported
  // without ending the round.
  event.Add(this, [&] {
    event.Remove(b);
    event.Add(this, [] { Note("late"); });
    throw Error("broken");
  });
  event.Add(a, [] { Note("a"); });
  event.Add(b, [] { Note("b"); });
  a->node->Destroy();
  Step();
  trace.clear();

  event.Invoke();
  EXPECT_EQ(TakeTrace(), "b");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"broken"});
}

TEST_F(Lifetimes, ARoutineStartsAtOnceAndStopsForGoodWithItsHostButNotWithItsSwitch) {
  const RoutineHandle counting = a->StartRoutine(a->Count(1));
  a->SetEnabled(false);
  Step();
  top->SetActive(false);
  top->SetActive(true);
  Step(2);
  // Disabling the component leaves the routine running, as the 2 shows; deactivating the object
  // above stops it for good. a gets no `on` because it is still disabled.
  EXPECT_EQ(TakeTrace(), "1 a:off 2 b:off b:on");
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(Lifetimes, ARoutineMayStopItselfAndThenItsCallerDoesNotGoOn) {
  a->StartRoutine(a->Await(a->HideSelf("long enough to be kept on the heap")));
  Step(3);
  // Neither "never" nor "after" appears: the stopped routine does not resume, nor does the one
  // waiting for it.
  EXPECT_EQ(TakeTrace(), "a:off long enough to be kept on the heap");
}

TEST_F(Lifetimes, ARoutineOnAnotherHostStopsWithItsOwnObject) {
  StartRoutine(b->Await(a->Count(1)));
  a->node->Destroy();
  Step(3);
  // The fixture started it, but it waits in a routine of a's. The 2 still comes, as a lives until
  // the end of that step, and then nothing more.
  EXPECT_EQ(TakeTrace(), "1 2 a:off a:destroyed");
}

TEST_F(Lifetimes, AThrowEndsOnlyThatRoutine) {
  a->StartRoutine(a->Await(a->Throw()));
  a->StartRoutine(a->Count(1));
  Step(2);
  // The awaiting routine ends with the one that threw, so there is no "after", while the other
  // routine on the same component counts on.
  EXPECT_EQ(TakeTrace(), "1 2 3");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Lifetimes, ATweenSurvivesDeactivationAndDiesWithItsTarget) {
  tween::MoveX(a->node, 4, 1).OnComplete([] { Note("moved"); });
  tween::MoveX(b->node, 4, 1).OnComplete([] { Note("never"); });
  a->node->SetActive(false);
  b->node->Destroy();
  Step();
  trace.clear();
  Wait(1);
  EXPECT_EQ(TakeTrace(), "moved");
  EXPECT_EQ(a->node->Position().x, 4);
}

Routine NoteAfter(Tween tween) {
  // Goes on when the tween is killed as well as when it completes.
  co_await tween;
  Note("released");
}

TEST_F(Lifetimes, KillingATweenFromItsOwnCallbackReleasesTheWaiterWithoutCompleting) {
  const auto replace = [this] {
    // Killing comes first, since it ends the tweens of this node and would take the new one too.
    tween::Kill(a->node);
    tween::MoveY(a->node, 1, 0.1f).OnComplete([] { Note("next"); });
  };
  StartRoutine(NoteAfter(tween::MoveX(a->node, 4, 0).OnUpdate(this, replace).OnComplete([] { Note("never"); })));
  Wait(1);
  EXPECT_EQ(TakeTrace(), "released next");
}

TEST_F(Lifetimes, ACompletionIsNeverInline) {
  Jobs::Run([] { throw Error("failed"); }, {this, [](const std::string& error) { Note(error); }});
  const AssetLoad missing = Assets::Load("NoSuchThing");
  EXPECT_FALSE(missing.IsDone());
  // Even a job that fails at once and a load that finds nothing report later, so a caller can
  // finish setting itself up first.
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_TRUE(WaitUntil([&] { return missing.IsDone(); }));
  EXPECT_EQ(TakeTrace(), "failed");
  EXPECT_NE(missing.Error().find("NoSuchThing"), std::string::npos);
}

TEST_F(Lifetimes, ASceneLoadTakesObjectsBeforeServicesAndSparesWhatIsKept) {
  Load("Empty: {tag: empty}\nFull: {Witness: {}}");
  World::KeepAcrossScenes(a->node);
  const auto change = [this](const std::string& scene) {
    Scenes::Load(scene);
    EXPECT_TRUE(WaitUntil([] { return !Scenes::IsLoading(); }));
    return TakeTrace();
  };
  // a is kept and notes nothing. Full has not had its first frame when this trace is taken, so
  // that word opens the next one.
  EXPECT_EQ(change("Full"), "b:off b:destroyed Full:created Full:on");
  // The scene's objects go before the service that they may still use while being destroyed.
  EXPECT_EQ(change("Empty"), "Full:first Full:off Full:destroyed service-gone");
  EXPECT_TRUE(a);
}

}  // namespace
}  // namespace test
