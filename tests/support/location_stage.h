#pragma once

#include "engine/text/label.h"
#include "engine/text/locale.h"
#include "location/finding/location_effects_manager.h"
#include "location/location.h"
#include "support/core_stage.h"

namespace test {

using namespace location;

/// Everything that a location needs around it, and a play of one as the game runs it. For the tests of the location
/// layer and above. The location's middle stands at y = 1, between where the interface's bars would be.
class LocationStage : public CoreStage {
 public:
  LocationStage() { Boot(); }

  /// Loads the location of that name and starts it, with the hidden objects of `found` restored as found. Its opening
  /// is left running. The clue is activated when all are found.
  void Start(std::string_view name, const std::vector<std::string>& found = {}) {
    Start(InstantiateInactive(Template::Named(name)), found);
  }
  void Start(Ref<Node> root, const std::vector<std::string>& found = {}) {
    loc = root->Get<Location>();
    isStarted = isEnded = false;
    root->SetActive(true);
    Wait(0.1);
    loc->Init();
    for (int index = 0; const auto& item : loc->findableItems) {
      item->Initialize(index++, std::ranges::count(found, item->node->name) > 0, root);
      item->OnItemFound.Add(this, [this](Ref<Findable>, bool) { ActivateClueIfDue(); });
    }
    for (const auto& item : loc->findableItems) item->SetCurrentlyFound(item->IsFound());
    loc->OnLocStartedCallback.Add(this, [this] {
      isStarted = true;
      ActivateClueIfDue();
    });
    loc->OnLocEndedCallback.Add(this, [this](Ref<Location>, bool) { isEnded = true; });
    StartRoutine(loc->LocStartPoint());
    Step();
  }

  /// Lays every hint of the started location out in the hint sheet's words, in every language, and fails each that
  /// overflows: the sheet's own test reads the texts files, and misses a step that names a line.
  void ExpectEveryHintFitsTheSheet() {
    const auto words = Load(R"(
sheet:
  Canvas: 20
  children:
    words: {use: ui_text, Rect: {size: [668, 200]}, Label: {size: 48}}
)")
                           ->GetInChildren<Label>();
    Step();
    for (int index = 0; index < std::ssize(engine::Locale::Available()); ++index) {
      engine::Locale::Select(index);
      for (const auto& hints : loc->LocTextData().hintsData) {
        for (const auto& step : hints.HintSteps()) {
          for (const LocalizedString& text : {step.HintMain(), step.HintSecond()}) {
            words->SetText(text);
            EXPECT_FALSE(words->Overflows()) << engine::Locale::Selected().code << ": " << words->Text();
          }
        }
      }
    }
    engine::Locale::Select("en");
  }

  /// Shows each line in the heroes' speech panel, in every language, and fails each that does not fit whole: a voiced
  /// line scrolls rather than shrinks, and would lose its start while it is read.
  void ExpectEachFitsTheHeroesPanel(const std::vector<LocalizedString>& lines) {
    Find("voiced_panel")->SetActive(true);
    Find("voiced_panel/monolog")->SetActive(true);
    Step();
    const auto words = Find<Label>("voiced_panel/monolog/window/message");
    for (int index = 0; index < std::ssize(engine::Locale::Available()); ++index) {
      engine::Locale::Select(index);
      for (const LocalizedString& line : lines) {
        words->SetText(line);
        EXPECT_FALSE(words->Overflows()) << engine::Locale::Selected().code << ": " << words->Text();
      }
    }
    engine::Locale::Select("en");
  }

  /// The same, and taps through the opening.
  template <class NameOrRoot>
  void Play(const NameOrRoot& source, const std::vector<std::string>& found = {}) {
    Start(source, found);
    for (int turn = 0; turn < kMostTaps && !isStarted; ++turn) TapOnSpeech();
    ASSERT_TRUE(isStarted) << "the opening never ends";
  }

  /// As the game does when a play ends.
  void ReleaseLocation() {
    loc->node->Destroy();
    Step();
  }

  /// Also makes the speech panels and the bindings anew.
  void Restart() {
    CoreStage::Restart();
    Boot();
  }

  /// Whether a line is open, in a panel or a cloud.
  static bool IsTalking() {
    const Ref<Node> hit = Input::HitTest(Screen::Size() * 0.5f);
    return hit && (hit->GetInParents<NarrativeCloud>() || hit->IsInside(*Find("NarrativePanels")));
  }
  /// Taps until nobody speaks any more.
  void SkipTalk() {
    Step(3);
    for (int turn = 0; turn < kMostTaps && IsTalking(); ++turn) TapOnSpeech();
    EXPECT_FALSE(IsTalking());
  }

  /// Taps the middle of an object, and fails the test when something else would get the press.
  void Touch(std::string_view path) {
    EXPECT_TRUE(CanTouch(path)) << path << " is hidden, switched off or covered";
    Tap(path);
  }
  static bool CanTouch(std::string_view path) {
    const Vec2 middle = Find<Collider>(path)->Bounds().Centre();
    return Input::HitTest(Camera::Main()->WorldToScreen(middle)) == Find(path);
  }
  /// Touches a door, an exit button or the switcher, and waits for the transition to end.
  void Go(std::string_view path) {
    Touch(path);
    const auto sides = loc->sublocsController;
    EXPECT_TRUE(WaitUntil(
        [&] { return !sides->ScreensController()->IsTransitionRunning() && !sides->switcher->IsAnimating(); }));
  }

  /// The hint step that is due for the hidden object of that name, from 1.
  int HintStepOf(std::string_view path) const {
    return Service<HintsProvider>().GetCurrentStepIndex(loc->LocName(), Find<Findable>(path)->Index()) + 1;
  }

  Ref<Location> loc;
  bool isStarted = false;
  bool isEnded = false;

 private:
  static constexpr int kMostTaps = 400;

  void Boot() {
    Load(R"(
Bars:
  children:
    top_of_location: {at: [0, 11]}
    bottom_of_location: {at: [0, -9]}
)");
    Service<GlobalResourcesStore>().SetLocationsConstraint(Find("bottom_of_location"), Find("top_of_location"));
    const Ref<Node> panels = Instantiate(Template::Named("NarrativePanels"));
    Container& scene = World::SceneServices();
    scene.Bind<NarrativeProvider>([panels](Container&) { return std::make_unique<NarrativeProvider>(*panels); });
    scene.Bind<LocationEffectsManager>();
  }

  void TapOnSpeech() {
    if (IsTalking()) Tap(Vec2(0, 1));
    Wait(0.2);
  }

  void ActivateClueIfDue() {
    const auto isFound = [](const Ref<Findable>& item) { return item->IsFound(); };
    if (!isStarted || !std::ranges::all_of(loc->findableItems, isFound)) return;
    // The interface reveals the clue first, which takes a while.
    tween::Wait(loc, 1).OnComplete(loc, [loc = loc] {
      if (!loc->clueItem->IsClueActivated) loc->ActivateLastElement();
    });
  }
};

}  // namespace test
