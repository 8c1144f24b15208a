#pragma once

#include "location/items/item_def_click.h"

namespace story::robbery {

using namespace location;

/// A turtle in its shell down the manhole. Two taps bring it out for a moment, and only then can it be taken.
class Turtle : public Behaviour {
 public:
  static void Describe(Type<Turtle>& type);

  /// Ignored while it is out.
  void OnDoubleClick();

  bool IsOut() const { return !_canDoubleClick; }

  const std::string anim_hidding_idle = "hidding_idle";
  const std::string anim_uncover = "uncover";
  const std::string anim_idle = "idle";
  const std::string anim_hidding = "hidding";

 private:
  void OnFirstFrame() override { turtAnim->Loop(anim_hidding_idle); }
  void LookAround();
  void Hide();
  void EnableTurtle(bool enable);

  Ref<Rig> turtAnim;
  Ref<ItemDefClick> turtFindable;
  bool _canDoubleClick = true;
};

}  // namespace story::robbery
