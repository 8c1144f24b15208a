/*
 * Runs the jukebox from its button handler. A click swaps the sound, then `Select` fades the old
 * state out and the new one in, and `OfferItem` deals with the hidden object. `stateModel` and
 * `currentClickedIndex` both tell which genre is on, and `Select` updates them together. The state
 * checker's events go to `SetAudible`, so that the music is heard only while the watched object is
 * in view.
 */
#include "story/02_dinner_with_friends/pic_control.h"

namespace story::dinner_with_friends {
namespace {

// Ends a running fade first, or quick clicks would leave two tweens pulling at one alpha. The new
// fade starts from whatever alpha was reached.
void FadeAfresh(Ref<SpriteRenderer> picture, float alpha, float seconds) {
  tween::Kill(picture);
  tween::Fade(picture, alpha, seconds);
}

}  // namespace

void PicControl::Describe(Type<PicControl>& type) {
  using Self = PicControl;
  type.Required("displayDefaultState", &Self::displayDefaultState).Required("displayState", &Self::displayState);
  type.Required("itemsState", &Self::itemsState).Required("btnsSounds", &Self::btnsSounds);
  type.Required("buttonsLight", &Self::buttonsLight).Required("eqItems", &Self::eqItems);
  type.Required("collectItem", &Self::collectItem).Required("goStateChecker", &Self::goStateChecker);
  type.Field("OnRevealed", &Self::OnRevealed).Field("OnFirstWrongGenre", &Self::OnFirstWrongGenre);
  type.Handler("OnButtonClicked", &Self::OnButtonClicked).Check(&Self::CheckSetUp);
  type.Handler("StartEqualizer", &Self::StartEqualizer).Handler("StopEqualizer", &Self::StopEqualizer);
}
REGISTER_COMPONENT(PicControl);

// One button index is used for all four lists, so their lengths must agree. The first bar is
// needed to find the parent of the equalizer.
void PicControl::CheckSetUp() const {
  const size_t genres = displayState.size();
  Require(itemsState.size() == genres && btnsSounds.size() == genres && buttonsLight.size() == genres,
          "each genre needs a display, a picture, a sound and a light");
  Require(!eqItems.empty(), "the equalizer needs a bar");
}

void PicControl::OnFirstFrame() {
  goStateChecker->OnGOEnable.Add(this, [this] { SetAudible(true); });
  goStateChecker->OnGODisable.Add(this, [this] { SetAudible(false); });

  stateModel.assign(displayState.size(), false);
  for (size_t i = 0; i < stateModel.size(); ++i) {
    for (const auto& picture : {displayState.at(i), itemsState.at(i)}) {
      picture->color = kWhite.WithAlpha(0);
      // Stays active from now on; only the alpha shows or hides a genre.
      picture->node->SetActive(true);
    }
  }
  displayDefaultState->color = kWhite;

  eqParent = eqItems.front()->node->Parent();
  eqParent->SetActive(false);
  StartEqualizer();
}

void PicControl::StartEqualizer() {
  for (const auto& bar : eqItems) {
    // Each bar draws its own pace and low point, so they swing out of step: one may go between 0.5
    // and 1 in 0.8 seconds each way.
    const float seconds = Random::Range(0.7f, 0.9f);
    const float lowest = Random::Range(0.45f, 0.6f);
    bar->node->SetActive(true);
    tween::ScaleY(bar->node, 1, seconds).From(lowest).Ease(Ease::InOutQuad).Loops(Tween::kForever, LoopType::Yoyo);
  }
}

void PicControl::StopEqualizer() {
  for (const auto& bar : eqItems) tween::Kill(bar->node);
  // The parent is unknown until the first frame, and this handler can be called before that.
  if (eqParent) eqParent->SetActive(false);
}

void PicControl::OnButtonClicked(int btnIndex) {
  // Must be read before `Select` rewrites the model. An index without a genre throws here, before
  // anything has changed.
  const bool wasOn = stateModel.at(btnIndex);
  _audio.Stop();
  _audio = wasOn ? AudioHandle() : SoundManager::PlaySound(btnsSounds.at(btnIndex));
  SetAudible(true);
  Select(wasOn ? kNone : btnIndex);
  // Switching a genre off leaves the object as it is, so it stays out after the first genre ends.
  if (!wasOn) OfferItem(btnIndex == 0);
}

void PicControl::Select(int index) {
  // With genre 0 on, a click on 2 fades out 0 and fades in 2. A second click on 2 passes `kNone`,
  // which fades out 2 and brings back the default display.
  SwitchOff(std::exchange(currentClickedIndex, index));
  SwitchOn(index);
  for (int genre = 0; genre < std::ssize(stateModel); ++genre) {
    stateModel.at(genre) = genre == index;
    buttonsLight.at(genre)->SetActive(genre == index);
  }
}

void PicControl::SwitchOn(int index) {
  eqParent->SetActive(index == kNone);
  if (index == kNone) return FadeAfresh(displayDefaultState, 1, SWITCH_DUR);
  FadeGenre(index, 1, 0.7f);
  tween::PunchScale(itemsState.at(index)->node, Vec3(0.2f), 1, 3, 1);
}

void PicControl::SwitchOff(int index) {
  if (index == kNone) return FadeAfresh(displayDefaultState, 0, SWITCH_DUR);
  FadeGenre(index, 0, 0.01f);
}

void PicControl::FadeGenre(int index, float alpha, float pictureSeconds) {
  // A punch that is merely killed leaves the picture swollen, and the next one starts from there.
  tween::Complete(itemsState.at(index)->node);
  FadeAfresh(displayState.at(index), alpha, SWITCH_DUR);
  FadeAfresh(itemsState.at(index), alpha, pictureSeconds);
}

void PicControl::OfferItem(bool isRightGenre) {
  if (collectItem->IsCurrentlyFound()) return;
  // Another genre hides the object again as long as it hasn't been found.
  collectItem->node->SetActive(isRightGenre);
  if (isRightGenre) {
    OnRevealed.Invoke();
  } else if (!std::exchange(hasChosenWrong, true)) {
    OnFirstWrongGenre.Invoke();
  }
}

// Works by volume and doesn't stop the sound. The location's music is hushed only while a genre is
// both audible and playing, so it returns when the genre ends by a click or goes out of view.
void PicControl::SetAudible(bool isAudible) {
  _audio.SetVolume(isAudible ? 1 : 0);
  SoundManager::HushLocationBgMusic(isAudible && _audio.IsPlaying());
}

}  // namespace story::dinner_with_friends
