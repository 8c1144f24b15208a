#pragma once

#include "location/gestures/interactable.h"

namespace location {

/// A drawer, door or lid with two looks. Each look takes the taps for itself, and calls `OpenShelf`.
/// What it is told before its first frame holds over what it was to start as.
class Drawer : public Behaviour, public IInteractable {
 public:
  static void Describe(Type<Drawer>& type);

  bool isOpened() const { return openedState->IsActive(); }
  void OpenShelf(bool open);
  /// As it was left in an earlier play: open, with no sound and no event.
  void Restore() { Show(true); }
  void EnableInteraction(bool enable) override;

  void PlayOpenShelfSound() const;
  void PlayCloseShelfSound() const;

  bool openedAtStart = false;
  bool isInteractionEnabledAtStart = true;
  /// May be left out.
  Ref<Node> closedState;
  Ref<Node> openedState;
  /// In place of the common one.
  AudioClip openSound;
  AudioClip closeSound;
  bool disableOpenAudioFX = false;
  bool disableCloseAudioFX = false;
  /// With whether it is opening, just before the looks change.
  Event<bool> OnClicked;

 private:
  void OnFirstFrame() override;
  void Show(bool open);
  void PlayShelfSound(const AudioClip& clip) const;

  /// Set while it takes its first look, which is silent.
  bool isSoundPlayingAtStart = false;
};

}  // namespace location
