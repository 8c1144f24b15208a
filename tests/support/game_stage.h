#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "engine/content/scenes.h"
#include "game/play/game_manager.h"
#include "game/play/location_starter.h"
#include "game/save/data_local_saver.h"
#include "game/startup/start.h"
#include "platform/services/services.h"
#include "support/stage.h"
#include "support/trial_as_school.h"

namespace test {

using namespace game;

/// The real game, from its start scene on. Write the save first, and then start it:
///
///     SaveProgressUpTo(LocName::Robbery);
///     Prefs::SetInt("coins_count_keyCoins", 5);
///     Boot();                       // the main menu
///     Play(LocName::Robbery);
class GameStage : public Stage {
 public:
  template <class T>
  static T& Service() {
    return World::SceneServices().Resolve<T>();
  }

  /// The tutorial and every location before `next` are completed.
  static void SaveProgressUpTo(LocName next) {
    DataLocalSaver::SaveTutorialCompleted();
    for (int number = 0; number < static_cast<int>(next); ++number) {
      DataLocalSaver::SaveLocationCompleted(static_cast<LocName>(number), true);
    }
  }

  /// Kills the game, if it runs, and starts it with the save and `machine.settings` as they are. Takes no step.
  void Launch() {
    Prefs::SaveNow();
    Restart();
    platform::BindServices(World::AppServices(), logFolder);
    game::Start();
  }

  /// The same, and on to the first frame of the main scene, as for a player who has seen the intro and needs not be
  /// asked for consent. Unless the save says that the tutorial is completed, the main scene starts it.
  void Boot() {
    Prefs::SetInt("is_cut_scene_shown", 1);
    Prefs::SetInt("cons", 1);
    Launch();
    const auto hasArrived = [this] {
      if (CanTouch("consent_agree")) Tap("consent_agree");
      return Scenes::CurrentName() == "MainScene";
    };
    Require(WaitUntil(hasArrived), "The main scene is not reached");
    Step();
  }

  void UseTrialAsSchool() { test::UseTrialAsSchool(machine); }

  /// Starts a location as the launcher does, with the menus out of the way, and leaves its opening running.
  Ref<location::Location> Start(LocName name) {
    HideMenus();
    const Signal started;
    Service<LocationStarter>().StartLocation(name, started, {});
    Require(WaitUntil([&] { return started.IsRaised(); }), EnumName(name) + " does not start");
    Wait(0.2);
    return Session().Location();
  }
  /// The same, and taps through the opening.
  Ref<location::Location> Play(LocName name) {
    Start(name);
    Require(TalkUntil([] { return Session().IsLocationStarted; }), "The opening never ends");
    return Session().Location();
  }
  static Game& Session() { return *GameManager::shared->gameMain; }

  /// Whether a line is open, in a panel or a cloud.
  static bool IsTalking() {
    const Ref<Node> hit = Input::HitTest(Screen::Size() * 0.5f);
    return hit && (hit->GetInParents<NarrativeCloud>() || hit->IsInside(*Find("MainScene/narrative")));
  }
  /// Waits, tapping whatever is said away; false when the condition has not held within `seconds`.
  bool TalkUntil(const std::function<bool()>& condition, double seconds = 90) {
    constexpr double kPause = 0.2;
    for (; seconds > 0 && !WaitUntil(condition, kPause); seconds -= kPause) {
      if (IsTalking()) Tap(Vec2(0, 1));
    }
    return condition();
  }

  static bool IsShown(std::string_view path) {
    const Ref<Node> node = World::Find(path);
    return node && node->IsActiveInHierarchy();
  }
  /// Whether a press on the middle of the object would reach it.
  static bool CanTouch(std::string_view path) {
    if (!IsShown(path)) return false;
    const Ref<Node> node = Find(path);
    const Ref<Collider> collider = node->Get<Collider>();
    const Vec2 middle = collider ? collider->Bounds().Centre() : node->LocalToWorld(node->box.Centre());
    const Ref<Camera> camera = node->artScale == 1 ? Camera::Interface() : Camera::Main();
    const Ref<Node> hit = Input::HitTest(ViewToScreen(Camera::ViewOf(camera), middle));
    return hit && (hit == node || hit->IsInside(*node));
  }
  /// Waits until the object can be touched, and taps it. Fails the test when it never can.
  void Touch(std::string_view path) {
    Require(WaitUntil([&] { return CanTouch(path); }, 15), std::string(path) + " is missing, hidden or covered");
    Tap(path);
  }

  /// Where the event file goes from the next start on. Without one there is no file.
  std::filesystem::path logFolder;

 private:
  static void HideMenus() {
    if (const Ref<Node> menus = World::Find("MainScene/menus")) menus->SetActive(false);
  }
};

}  // namespace test
