#pragma once

#include "engine/text/label.h"
#include "location/items/item_inter.h"

namespace location {

/// A wheel of a safe, which goes on by one at each tap.
class ItemSafeNumBtn : public ItemInter {
 public:
  static void Describe(Type<ItemSafeNumBtn>& type);

  /// Its numbers run from 0 to this.
  virtual int MaxIndexValue() const { return maxIndexValue; }
  virtual void Setup(int ind, int initValue);
  virtual void UpdateState();
  void clicked() override;
  /// Goes on by one without showing or telling it.
  void ChangeNumber();

  Ref<Label> numText;
  /// Its place in the safe, which `clickedEvent` carries.
  int index = 0;
  int CurrentNumber = 0;
  Event<int> clickedEvent;

 private:
  int maxIndexValue = 9;
};

/// Only reports that its wheels show the code: opening the door and locking the wheels is left to whoever listens.
class ItemSafeBase : public Behaviour {
 public:
  static void Describe(Type<ItemSafeBase>& type);

  /// Sets every wheel to a wrong number. Throws unless each wheel can show its digit, and another.
  void SetUp(std::vector<int> pass);
  int GetInitialValue(int index, const ItemSafeNumBtn& btn) const;
  void OnBtnClicked(int ind);
  bool IsPasswordMatched() const;

  void EnableButtonsInteraction(bool enable);
  void OpenSafe(bool open);
  /// Taps the wheels to the code, one after another.
  Routine SolveCodeAnimating();

  std::vector<Ref<ItemSafeNumBtn>> btns;
  Ref<Node> doorOpened;
  Ref<Node> doorClosed;
  Event<> OnSafeUnlocked;
  /// A safe whose scene gives it one sets itself up.
  std::vector<int> password;

 private:
  void OnFirstFrame() override;
  void CheckCode(const std::vector<int>& code) const;

  bool isSetUp = false;
};

/// A key of a keypad. A script may call the two handlers in turn to replay a press.
class InputButton : public Behaviour {
 public:
  static void Describe(Type<InputButton>& type);

  void OnMouseDown();
  void OnMouseUp();

  /// Shows only while the key is held.
  Ref<SpriteRenderer> pressedState;
  /// On release, with an empty string: the scene stores the key's value with the call, as in `pad.OnDigit(7)`.
  Event<std::string> onClickAction;

 private:
  void FinishLoading();
  void OnPointerDown() override { OnMouseDown(); }
  void OnPointerUp() override { OnMouseUp(); }
};

}  // namespace location
