#pragma once

#include "location/gestures/click_catcher.h"
#include "location/screens/screens_controller.h"

namespace story::awakening {

using namespace location;

/// The elevator's panel: a button for each floor, open and close, and a window in which the floor numbers roll by.
/// While it moves the player stays in the cabin, so that no ride is left halfway.
class Elevator : public Behaviour {
 public:
  static void Describe(Type<Elevator>& type);

  int CurIndex() const { return _curFloorIndex; }
  bool IsMoving() const { return _isAnimating; }

  void OnBtnClicked(int floorIndex);
  void OpenClick() { OnOpenClicked.Invoke(); }
  void CloseClick() { OnCloseClicked.Invoke(); }
  /// Later rides down show no arrow.
  void RemoveArrowDown();

  /// Seconds to roll by one floor.
  static constexpr float kFloorSeconds = 1;

  int floorsCount = 2;
  /// Index = floor.
  std::vector<Ref<ClickCatcher>> floorBtns;
  Ref<ClickCatcher> openBtn;
  Ref<ClickCatcher> closeBtn;
  /// The number of each floor in the display.
  std::vector<Ref<Node>> floorNumbers;
  /// Local y: [1] in the window, [0] and [2] the places off it above and below that the numbers roll between.
  std::vector<float> floorNumYPos;
  Ref<Node> arrowUp;
  Ref<Node> arrowDown;
  std::function<void(int)> OnFloorChange;
  Event<int> OnStartedMove;
  Event<int> OnFinishedMove;
  Event<> OnOpenClicked;
  Event<> OnCloseClicked;

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
  Routine Move(int floorIndex);
  void ShowButtons(bool show);

  int _curFloorIndex = 0;
  bool _isAnimating = false;
};

/// Opens the door hotspot of the floor that the elevator stands at: the corridor below, intensive care above.
class ElevatorControl : public Behaviour {
 public:
  static void Describe(Type<ElevatorControl>& type);

  Ref<Elevator> elevator;
  Ref<Node> enterToCorridor;
  Ref<Node> enterToIRC;
  Ref<ScreensController> screensController;

 private:
  void OnFirstFrame() override;
  void OpenAt(int floor);
  void CloseBoth();
};

}  // namespace story::awakening
