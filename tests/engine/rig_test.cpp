/*
 * Plays animations on a crane rig and checks bone positions, shown parts and the order of
 * callbacks. LoadCrane hooks listeners to the rig that append to one string, so a test can compare
 * a whole sequence of starts, events and ends at once. Time moves by whole frames of a sixtieth of
 * a second through Step and Wait, and the expected values depend on that. The last tests load rigs
 * from scene files, from broken rig files and from the game's own content.
 */
#include "engine/rig/rig.h"

#include "engine/content/content.h"
#include "engine/time/time.h"
#include "support/stage.h"

namespace test {
namespace {

class RigTest : public Stage {
 public:
  Ref<Rig> LoadCrane() {
    const Ref<Rig> rig = Load("crane: {at: [1, 0], Rig: crane}")->Get<Rig>();
    // A start is written as "<lift ", an event as "half " and an end as "lift> ", so the brackets
    // show which playback was cut short: it has no closing one.
    rig->OnStart.Add(this, [this](const Playback& playback) { heard += "<" + playback.name + " "; });
    rig->OnEvent.Add(this, [this](const std::string& name) { heard += name + " "; });
    rig->OnComplete.Add(this, [this](const Playback& playback) { heard += playback.name + "> "; });
    return rig;
  }

  // The playback is taken by value because a coroutine copies its parameters into its frame. A
  // reference to the caller's temporary would dangle once the routine is suspended.
  Routine Await(PlaybackPtr playback) { co_await playback; }

  std::string heard;
};

// The coordinates are variadic because the commas between them would otherwise split them into
// separate macro arguments.
#define EXPECT_AT(point, ...) EXPECT_LT(glm::distance(point, Vec2(__VA_ARGS__)), 0.02f)

TEST_F(RigTest, BonesFollowTheirParentsAndHoldTheLastPose) {
  const Ref<Rig> rig = LoadCrane();
  EXPECT_AT(rig->BonePosition("hook"), 3, 2);
  EXPECT_AT(rig->node->box.max, 2.1, 2.1);
  rig->Play("lean_and_lift");
  Wait(3);
  EXPECT_AT(rig->BonePosition("jib"), 3, 0);
  EXPECT_AT(rig->BonePosition("hook"), 5, 0);
  rig->ClearTracks();
  // No frame runs after ClearTracks, so the rest pose must be back at once.
  EXPECT_AT(rig->BonePosition("hook"), 3, 2);
}

TEST_F(RigTest, APxIsAUnitUnderACanvas) {
  Load("ui: {Canvas: {}, children: {crane: {Rig: crane}}}");
  // The same crane has a box corner at 2.1 in the world; under a canvas that becomes 210, a factor
  // of 100.
  EXPECT_AT(Find<Rig>("crane")->LocalBounds().max, 210, 210);
}

TEST_F(RigTest, CrossFadesAndLaysHigherTracksOverLowerOnes) {
  const Ref<Rig> rig = LoadCrane();
  rig->Play("lift");
  Wait(1.5);
  rig->Loop("hum");
  EXPECT_AT(rig->BonePosition("hook"), 1, 4);
  Step(6);
  // Six frames are 0.1 seconds, the middle of the fade. The hook swings on a radius of 2 around
  // (1, 2), and at 45 degrees it is at 1 + 1.414 and 2 + 1.414. Blending the positions in a
  // straight line would give (2, 3) instead.
  EXPECT_AT(rig->BonePosition("hook"), 2.414, 3.414);
  rig->SetAnimation(1, "lift", false);
  Wait(1.5);
  EXPECT_AT(rig->BonePosition("hook"), 1, 4);
  // Emptying the upper track fades it out and uncovers the hum still looping on track 0.
  rig->SetEmptyAnimation(1, 0.1f);
  Wait(0.2);
  EXPECT_AT(rig->BonePosition("hook"), 3, 2);
}

TEST_F(RigTest, EveryEventComesOnceEvenWhenAFrameSpansRounds) {
  const Ref<Rig> rig = LoadCrane();
  // One frame now covers 150 / 60 = 2.5 seconds, which is two full rounds of lift and half of a
  // third. Events of the skipped stretches must still come in order.
  rig->timeScale = 150;
  rig->Loop("lift");
  EXPECT_EQ(heard, "");
  Step();
  EXPECT_EQ(heard, "<lift began half up lift> began half up lift> began half ");
}

TEST_F(RigTest, AQueuedAnimationWaitsForTheRoundAndItsDelay) {
  const Ref<Rig> rig = LoadCrane();
  rig->Loop("hum");
  Wait(0.7);
  // The hum has half-second rounds. Queued at 0.7, lean waits for the round ending at 1.0 and then
  // 0.25 more, so at 1.2 it has not begun. It starts at 1.25, inside the third hum round, which
  // therefore never reports its end.
  rig->AddAnimation(0, "lean", false, 0.25f);
  rig->Queue("hum", true);
  Wait(0.5);
  EXPECT_EQ(heard, "<hum hum> hum> ");
  Wait(1.3);
  EXPECT_EQ(heard, "<hum hum> hum> <lean lean> <hum ");
  rig->Interject("lean");
  Wait(1.1);
  EXPECT_EQ(rig->AnimationName(), "hum");
}

// A frame that is stirred is drawn at the full rate; otherwise what moves is drawn at the calm rate.
TEST_F(RigTest, WhatPlaysOnceIsDrawnAtTheFullRateUnlessItMovesByItself) {
  const Ref<Rig> rig = LoadCrane();
  const auto stirredFrames = [&](double seconds) {
    int stirred = 0;
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      Step();
      stirred += Time::IsStirred();
    }
    return stirred;
  };

  rig->Loop("hum");
  // The wait lets whatever loading and starting stirred die down before frames are counted.
  Wait(1);
  EXPECT_EQ(stirredFrames(0.5), 0) << "a loop";
  rig->Play("lift")->movesByItself = true;
  EXPECT_EQ(stirredFrames(0.5), 0) << "a turn of an idle cycle, and the fade into it";
  // The lift has half a second left and the next turn starts 2 seconds after its end, so the 2
  // seconds counted here finish before that turn begins.
  rig->AddAnimation(0, "lift", false, 2)->movesByItself = true;
  EXPECT_EQ(stirredFrames(2), 0) << "the pause before the next turn";

  Time::TraceStirs(true);
  rig->Play("lift");
  EXPECT_EQ(stirredFrames(0.5), 30) << "what was asked for";
  EXPECT_EQ(Time::StirredBy(), "crane plays lift");
  rig->Loop("hum");
  // The window is 15 frames long, but the fade lasts 0.2 seconds and accounts for 12 of them.
  EXPECT_GE(stirredFrames(0.25), 12) << "the fade out of it";
  EXPECT_EQ(stirredFrames(0.5), 0);
}

TEST_F(RigTest, ListenersMayReplaceClearAndHide) {
  const Ref<Rig> rig = LoadCrane();
  // Both listeners change the tracks from inside a callback of the playback being replaced. Loop
  // drops the queued lean, so it is never heard, and ClearTracks at "half" keeps lift from
  // reporting an end.
  rig->Play("hum")->OnComplete.Add(this, [=, this] {
    rig->Loop("lift")->OnEvent.Add(this, [=](const std::string& name) {
      if (name != "half") return;
      rig->ClearTracks();
      rig->node->SetActive(false);
      rig->node->SetActive(true);
      rig->SetAnimation(3, "hum", false);
    });
  });
  rig->Queue("lean", false);
  Wait(3);
  EXPECT_EQ(heard, "<hum hum> <lift began half <hum hum> ");
}

TEST_F(RigTest, TimeStandsWhileInactiveAndWaitersAreAlwaysReleased) {
  const Ref<Rig> rig = LoadCrane();
  rig->node->SetActive(false);
  RoutineHandle waiter = StartRoutine(Await(rig->Play("hum")));
  Wait(1);
  EXPECT_TRUE(waiter.IsRunning());
  rig->node->SetActive(true);
  Wait(0.6);
  EXPECT_FALSE(waiter.IsRunning());

  waiter = StartRoutine(Await(rig->Play("lift")));
  // The rig goes while lift is still playing, so the playback can never finish normally, and the
  // waiter must be released all the same.
  rig->node->Destroy();
  Step(2);
  EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(RigTest, SlotsAndSkinsChooseWhatShows) {
  const Ref<Rig> rig = LoadCrane();
  EXPECT_TRUE(rig->IsShown("hook") && !rig->IsShown("magnet") && !rig->IsShown("tower_red"));
  rig->SetSkin("red");
  rig->Play("lift");
  Wait(0.6);
  EXPECT_TRUE(rig->IsShown("magnet") && !rig->IsShown("hook") && rig->IsShown("tower_red") && !rig->IsShown("tower"));
  rig->SetAttachment("tool", "");
  EXPECT_FALSE(rig->IsShown("magnet"));
  rig->SetToSetupPose();
  // Resetting undoes the emptying by hand. The slot reads magnet, as it did just before, and not
  // the hook it showed at load.
  EXPECT_EQ(rig->Attachment("tool"), "magnet");
}

TEST_F(RigTest, SceneFilesWireEventsAndAreChecked) {
  Load(R"(
crane:
  Rig: {rig: crane, play: lift, loop: false, events: {half: a.Hide}, after: {lift: [b.Hide, Rig.Loop(hum)]}}
  children: {a: {}, b: {}})");
  // The first wait passes the event at 0.5 but not the end at 1, so a is hidden and b is not yet.
  Wait(0.6);
  EXPECT_TRUE(!Find("a")->IsActive() && Find("b")->IsActive());
  Wait(0.6);
  EXPECT_FALSE(Find("b")->IsActive());
  EXPECT_EQ(Find<Rig>("crane")->AnimationName(), "hum");

  for (const std::string field : {"play: nope", "skin: nope", "events: {nope: x.Hide}", "after: {nope: x.Hide}",
                                  "after: {lift: Rig.Loop(nope)}"}) {
    EXPECT_NE(LoadError("x: {Rig: {rig: crane, " + field + "}}").find("\"nope\""), std::string::npos) << field;
  }
}

TEST_F(RigTest, MistakesInARigFileAreReported) {
  const std::pair<std::string, std::string> cases[] = {
      {"bones: {tower: {parent: hook}}", "own parent"},
      {"slots: {tool: [hook, claw]}", "\"claw\""},
      {"animations: {a: {cab: {rotate: {0: 1}}}}", "\"cab\""},
      {"animations: {a: {tool: {show: {0: jib}}}}", "not in the slot"},
      {"animations: {a: {jib: {rotate: {1: 0, 0.5: 1}}}}", "out of order"},
      {"animations: {a: {with: b}, b: {with: a}}", "under itself"},
      {"animations: {a: {length: 1, events: {2: late}}}", "before its events"},
  };
  int number = 0;
  for (const auto& [line, expected] : cases) {
    // The number gives each case its own path, so no case can pick up another's file.
    const std::string path = fmt::format("rig/broken{}.rig.yaml", ++number);
    machine.extraFiles[path] = "extends: crane\n" + line;
    try {
      Figure figure(path);
      ADD_FAILURE() << line;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string_view(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST_F(RigTest, EveryDrawnRigOfTheGameLoads) {
  for (const Content::Entry& entry : Content::All(ContentKind::Rig)) {
    try {
      Figure figure(entry.path);
    } catch (const ContentError& error) {
      // A missing drawing is the one content error tolerated here; any other fails the test.
      EXPECT_TRUE(std::string_view(error.what()).ends_with("no drawing of its name beside it")) << error.what();
    }
  }
}

}  // namespace
}  // namespace test
