/*
 * Checks what survives of the preferences when power fails, a write is slow or the stored file is
 * damaged. The tests write two values that must agree, let frames run or save directly, then cut
 * the power or plant a file and read the pair after a restart. Storage counts its steps and can
 * fail from a chosen one on, so a save can be broken off at successive points.
 */
#include "engine/save/prefs.h"

#include "support/stage.h"

namespace test {
namespace {

using platform::MemoryStorage;

class PrefsTest : public Stage {
 protected:
  static void SetBoth(int value) {
    Prefs::SetInt("finds", value);
    Prefs::SetString("coins", std::to_string(value));
  }
  /// -1 for a mix of two states.
  static int Both() {
    // With nothing stored both reads give 0, so an empty store counts as state 0, which the
    // first-save case below relies on.
    const int value = Prefs::GetInt("finds");
    return Prefs::GetString("coins", "0") == std::to_string(value) ? value : -1;
  }
  void PowerCut(MemoryStorage::UnsyncedNames names = MemoryStorage::UnsyncedNames::Lost) {
    machine.storage.CutPower(names);
    Restart();
  }
  void StartOn(const std::string& file) {
    machine.storage.Replace("prefs.json", file);
    Restart();
  }
};

TEST_F(PrefsTest, AFramesChangesAreOneSaveAndAStillFrameIsNone) {
  SetBoth(1);
  Step();
  const int stepsOfASave = std::exchange(machine.storage.steps, 0);

  for (int i = 2; i <= 9; ++i) SetBoth(i);
  Prefs::SetFloat("volume", 0.1f);
  Step();
  SetBoth(9);
  Step(5);
  EXPECT_EQ(machine.storage.steps, stepsOfASave);

  PowerCut();
  EXPECT_EQ(Both(), 9);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  Prefs::DeleteKey("volume");
  Step();
  PowerCut();
  EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(PrefsTest, PauseAndQuitSaveWhatTheirListenersWrite) {
  engine->OnAppPause.Add(this, [](bool) { SetBoth(1); });
  engine->SetPaused(true);
  // No frame runs between the pause and the cut, so the save must happen inside SetPaused, after
  // the listener has written.
  PowerCut();
  EXPECT_EQ(Both(), 1);

  engine->OnAppQuit.Add(this, [] { SetBoth(2); });
  engine->Quit();
  PowerCut();
  EXPECT_EQ(Both(), 2);
}

TEST_F(PrefsTest, ASlowWriteHoldsUpNoFrameAndNeverUndoesALaterSave) {
  struct SlowWorkers : Workers {
    void Run(std::function<void()> work) override { queue.push_back(std::move(work)); }
    void Drain() override {
      // The queue is swapped for an empty one first, so work that queues more work cannot upset
      // the iteration.
      std::ranges::for_each(std::exchange(queue, {}), [](const auto& work) { work(); });
    }
    std::vector<std::function<void()>> queue;
  } workers;
  Platform ports = machine.Ports();
  ports.workers = &workers;
  engine.reset();
  engine = std::make_unique<Engine>(ports);

  for (int i = 1; i <= 3; ++i) {
    SetBoth(i);
    Step();
  }
  EXPECT_EQ(machine.storage.steps, 0);
  // Three frames of changes leave one waiting job and untouched storage. Run late, it must not
  // bring back 1 or 2.
  EXPECT_EQ(workers.queue.size(), 1);
  engine->Quit();
  workers.Drain();
  PowerCut();
  EXPECT_EQ(Both(), 3);
}

TEST_F(PrefsTest, WhereverASaveIsCutOffTheNextStartHasTheOldStateOrTheNew) {
  enum Before { FirstSave, Saved, Damaged };
  using enum MemoryStorage::UnsyncedNames;
  for (const Before before : {FirstSave, Saved, Damaged}) {
    for (const auto names : {Lost, Kept}) {
      bool acknowledged = false;
      // Each round lets one more storage step succeed, until a save is acknowledged. The limit of
      // 30 ends the loop if that never happens.
      for (int goodSteps = 0; !acknowledged; ++goodSteps) {
        SCOPED_TRACE(fmt::format("start {}, names {}, step {}", int(before), int(names), goodSteps));
        ASSERT_LT(goodSteps, 30);
        machine.storage = {};
        Restart();
        const int old = before == FirstSave ? 0 : 1;
        if (before != FirstSave) SetBoth(old);
        Step();
        if (before == Damaged) StartOn("{\"fi");

        machine.storage.Fail(goodSteps, MemoryStorage::kForever);
        SetBoth(2);
        Prefs::WhenSaved({this, [&] { acknowledged = true; }});
        Step(4);
        EXPECT_EQ(TakeErrors().size(), acknowledged ? 0 : 1);

        PowerCut(names);
        // The new state may show up before it is acknowledged, but after that the old one may not
        // come back.
        EXPECT_TRUE(Both() == 2 || (Both() == old && !acknowledged)) << Both();
      }
    }
  }
}

TEST_F(PrefsTest, AFailedStepIsLoggedOnceAndTriedAgain) {
  SetBoth(1);
  Step();
  // The count is taken once, before the loop's own saves can change it.
  for (int step = 0, count = machine.storage.steps; step < count; ++step) {
    machine.storage.Fail(step, 3);
    SetBoth(10 + step);
    EXPECT_FALSE(Prefs::SaveNow());
    Wait(5);
    EXPECT_EQ(TakeErrors().size(), 1);
    PowerCut();
    EXPECT_EQ(Both(), 10 + step);
  }
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
  SetBoth(7);
  Step();
  // The length 3 is needed because the text starts with a zero byte, where a plain literal would
  // end. The cut-off file still says 3 for finds, yet 7 must return: the good copy wins over
  // salvaged pieces.
  for (const std::string& damage : {std::string(), std::string("{\"finds\":3,\"co"), std::string("\x00\xff\x13", 3),
                                    std::string("[1]"), std::string(100'000, '[')}) {
    StartOn(damage);
    EXPECT_EQ(Both(), 7);
    Step();
    EXPECT_EQ(machine.storage.Read("prefs.json.damaged"), damage);
    EXPECT_EQ(Json::Salvage(machine.storage.Read("prefs.json").value())["finds"].AsInt(), 7);
  }

  machine.storage.unreadable = "prefs.json";
  Restart();
  Step();
  EXPECT_EQ(Both(), 7);
  EXPECT_EQ(machine.storage.Read("prefs.json.damaged"), machine.storage.Read("prefs.json.good"));
}

TEST_F(PrefsTest, WithoutAGoodCopyWhatIsSoundIsKept) {
  // The closing brace is missing, so 12 could be the start of a longer number and coins is
  // dropped. The other keys hold the wrong kind of value, or one too large for an int, and give
  // the caller's default.
  StartOn(R"({"finds":3,"text":"5","huge":1e30,"list":[1],"flag":true,"coins":12)");
  EXPECT_EQ(Prefs::GetInt("finds"), 3);
  EXPECT_EQ(Prefs::GetString("finds", "absent"), "absent");
  for (const char* key : {"text", "huge", "list", "flag", "coins"}) EXPECT_EQ(Prefs::GetInt(key, -1), -1) << key;
}

}  // namespace
}  // namespace test
