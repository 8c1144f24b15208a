#pragma once

#include <optional>

#include "game/tutorial/tut_helper.h"

namespace game {

/// Leads the player through the Tutorial location, one gesture at a time. Meanwhile both bars are blocked, and only
/// the item that is asked for takes a touch. Its object is active for the length of that play.
class TutorialManager : public Behaviour {
 public:
  /// Seconds that the player has to act alone, before the hand shows how.
  static constexpr float DEFAULT_WAIT_FOR_ACTION_TIME = 3;

  static void Describe(Type<TutorialManager>& type);
  void Construct(UIGamePlay& uiGamePlay, NarrativeProvider& narrativeProvider);

  /// Called right after `GameManager::StartGame` with the Tutorial location.
  void StartTutorial(Ref<location::Location> location);

  void ShowDarkOverlay(bool show) { _loc->darkOverlay->SetActive(show); }
  void BlockUI(bool block);
  float CurrentDelayBeforeHandAnim() const { return _currentDelayBeforeHandAnim; }

 private:
  void OnFrameEnd() override;
  void OnDisabled() override;

  Routine RunScript();
  Routine PlayOpening();
  void Finish();
  void OnGameEnded(GamePartType);

  // tutorial_steps.cpp
  Routine ShowWalletTutorial();
  Routine ShowBallTutorial();
  Routine ShowChairTutorial();
  Routine ShowDogTutorial();
  Routine ShowBatonTutorial();
  Routine ShowHeartTutorial();
  Routine ShowDoorEnterTutorial(int itemIndex);
  Routine FetchFlowers(int itemIndex);
  Routine GiveFlowers(int itemIndex);

  Routine GuideTap(Ref<Component> item, int itemIndex, Predicate waitWhile);
  Routine GuideSwipe(Ref<location::ItemDefSwipe> item, Ref<Node> start, bool isRight, int itemIndex);
  Routine GuideDrag(Ref<location::ItemDefDrag> item, Ref<Node> target, Glows glows, int itemIndex);

  Ref<Node> topPanelBlocker, bottomPanelBlocker;
  Ref<PopupInfoPanel> infoPanel;

  Ref<UIGamePlay> _uiGamePlay;
  Ref<NarrativeProvider> _narrativeProvider;
  Ref<story::tutorial::LocTutorial> _loc;
  const story::tutorial::TextData_Tutorial* _locText = nullptr;
  TutorialBase tutorialBase{*this};
  std::optional<TutHelper> _tutHelper;
  bool _isLocationStarted = false;
  float _currentDelayBeforeHandAnim = DEFAULT_WAIT_FOR_ACTION_TIME;
};

}  // namespace game
