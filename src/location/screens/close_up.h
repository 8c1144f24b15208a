#pragma once

#include "location/location_base.h"

namespace location {

/// A view laid over a screen: a closer look, or a mini-game. It is open while its object is active, so `Show` and
/// `Hide` are all that it takes.
class CloseUp : public Behaviour {
 public:
  static void Describe(Type<CloseUp>& type);

  /// The player's way back: it hides the view unless the ways out are held. Scripts use `Hide`.
  void Close();

  Event<> OnOpened;
  Event<> OnClosed;

 private:
  void OnEnabled() override;
  void OnDisabled() override { OnClosed.Invoke(); }

  /// Covers the view as it opens, and clears.
  Ref<SpriteRenderer> veil;
  float revealDuration = 0.3f;
};

/// Makes a tap on its object lead to another screen, or open a close-up.
class Passage : public Behaviour {
 public:
  static void Describe(Type<Passage>& type);

 private:
  void Connect();

  Ref<Node> to;
};

}  // namespace location
