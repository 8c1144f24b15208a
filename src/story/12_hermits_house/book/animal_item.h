#pragma once

#include "location/utilities/sound_actions.h"

namespace story::hermits_house {

using namespace location;

class AnimalsOrderControl;

/// One animal of the pop-up page. A tap sends it to its place on the page, and on arrival it reports its number.
class AnimalItem : public Behaviour {
 public:
  static void Describe(Type<AnimalItem>& type);

  /// Back where it stood, at its own size and ready for a tap, at once: a move under way is stopped, so that it
  /// neither walks on nor reports.
  void RestartItem();

  bool IsMoving() const { return move.IsActive(); }
  int Order() const { return _order; }

  Ref<AnimalsOrderControl> _animalsOrderControl;
  Vec3 _toLocalPos{0};
  int _order = 0;
  Ref<SoundPlayActionUtility> _clickSound;

 private:
  static constexpr float kMoveSeconds = 0.6f;

  void OnFirstFrame() override;
  void OnPointerDown() override;

  Vec3 _initialLocalPosition{0};
  Ref<Collider> _collider2D;
  Tween move;
};

}  // namespace story::hermits_house
