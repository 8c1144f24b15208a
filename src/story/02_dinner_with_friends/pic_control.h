#pragma once

#include "location/finding/findable.h"
#include "story/02_dinner_with_friends/go_state_checker.h"

namespace story::dinner_with_friends {

/// The jukebox. Each button plays a genre and shows its picture; the first one also brings out a hidden object.
class PicControl : public Behaviour {
 public:
  static void Describe(Type<PicControl>& type);

  /// The button of the genre that is playing switches it off.
  void OnButtonClicked(int btnIndex);
  void StartEqualizer();
  void StopEqualizer();

  /// While the object is still to be found: when it comes out, and the first time that another genre is chosen.
  Event<> OnRevealed;
  Event<> OnFirstWrongGenre;

 private:
  /// Seconds of a display's fade.
  static constexpr float SWITCH_DUR = 1;
  /// In place of a genre: the default display.
  static constexpr int kNone = -1;

  void CheckSetUp() const;
  void OnFirstFrame() override;
  void Select(int index);
  void SwitchOn(int index);
  void SwitchOff(int index);
  void FadeGenre(int index, float alpha, float pictureSeconds);
  void OfferItem(bool isRightGenre);
  void SetAudible(bool isAudible);

  Ref<SpriteRenderer> displayDefaultState;
  // These four have an entry for each genre.
  std::vector<Ref<SpriteRenderer>> displayState;
  std::vector<Ref<SpriteRenderer>> itemsState;
  std::vector<SoundInfo> btnsSounds;
  std::vector<Ref<Node>> buttonsLight;
  std::vector<Ref<SpriteRenderer>> eqItems;
  Ref<Findable> collectItem;
  Ref<GOStateChecker> goStateChecker;

  Ref<Node> eqParent;
  std::vector<bool> stateModel;
  int currentClickedIndex = kNone;
  AudioHandle _audio;
  bool hasChosenWrong = false;
};

}  // namespace story::dinner_with_friends
