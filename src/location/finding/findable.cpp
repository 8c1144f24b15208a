/*
 * Turns the finding of a hidden object into its collection: the flags change, listeners hear of
 * it, and the object is lifted out of its screen to play an effect and vanish. Initialize must run
 * before Collect, because it supplies the parent that both the lifting and the sparks use. An
 * object that also carries an ItemForBackpack is marked and lifted here, but gets neither the
 * sound nor the effect.
 */
#include "location/finding/findable.h"

#include "location/backpack/item_for_backpack.h"
#include "location/items/item_def_click.h"

namespace location {

void Findable::Describe(Type<Findable>& type) {
  type.Inject(&Findable::Construct).Needs<ItemDefClick>().Needs<location::HintsTracker>();
  type.Required("uiIcon", &Findable::uiIcon).Field("itemName", &Findable::itemName);
  type.Field("finalFxScaleFactor", &Findable::finalFxScaleFactor).Field("hintsTracker", &Findable::hintsTracker);
  type.Bool("IsFound", &Findable::isFound).Bool("IsCurrentlyFound", &Findable::isCurrentlyFound);
  type.AfterLoad([](Findable& self) {
    // A tracker named in the scene file wins; the one on the object is the fallback.
    if (!self.hintsTracker) self.hintsTracker = self.node->Get<location::HintsTracker>();
    self.itemDefClickOwner = self.node->Get<ItemDefClick>();
    Require(bool(self.uiIcon), "a hidden object needs an icon");
    Require(bool(self.node->Get<SpriteRenderer>()), "a hidden object needs a picture of its own");
  });
}
REGISTER_COMPONENT(Findable);

void Findable::Construct(CameraProvider&, GlobalResourcesStore& globalResourcesStore) {
  _globalResourcesStore = &globalResourcesStore;
}

// With wasFound true, IsFound and IsCurrentlyFound differ until Collect or SetCurrentlyFound. The
// event comes last, so that its listeners see the new values.
void Findable::Initialize(int place, bool wasFound, Ref<Node> finalParent) {
  _finalParent = finalParent;
  isFound = wasFound;
  index = place;
  isCurrentlyFound = false;
  OnInitialized.Invoke();
}

void Findable::Collect() {
  // The exchange hands back the old flag, so an object restored as found, or collected a second
  // time, reports false.
  const bool isFirstFound = !std::exchange(isFound, true);
  isCurrentlyFound = true;
  OnItemFound.Invoke(this, isFirstFound);

  // Lifted first: a listener may have closed its view, and an inactive object could not run the effect.
  PrepareForCollecting();
  if (node->Get<ItemForBackpack>()) return;
  SoundManager::PlayFindableCollectSound();
  StartRoutine(ShowFoundEffect());
}

void Findable::PrepareForCollecting() {
  node->SetParent(_finalParent);
  // A tween still running on the object would compete with the scaling of the effect.
  tween::Kill(node);
  const auto picture = node->Get<SpriteRenderer>();
  itemDefClickOwner->BringToFront(picture);
  picture->SetEnabled(true);
  picture->material = Shader::Brighten;
  picture->maskInteraction = MaskInteraction::None;
}

Routine Findable::ShowFoundEffect() {
  const auto picture = node->Get<SpriteRenderer>();
  const Vec2 size = Vec2(node->LocalScale()) * finalFxScaleFactor;
  const auto scaleTo = [&](float factor, float seconds) {
    tween::Scale(node, size * factor, seconds).Ease(Ease::InOutSine);
  };

  // Swells to 1.6 and settles by 0.855 s, then swells again; the sparks come halfway through that,
  // at 1.03 s, and the shrinking starts at 1.205 s.
  scaleTo(1.6f, 0.45f);
  tween::MaterialValue(picture, B, 1, 0.45f);
  co_await Seconds(0.45);
  scaleTo(1, 0.405f);
  tween::MaterialValue(picture, B, 0, 0.405f);
  co_await Seconds(0.405);
  scaleTo(1.35f, 0.35f);
  co_await Seconds(0.175);

  // Under the location, so that it goes with it.
  const Ref<Node> sparks = Instantiate(_globalResourcesStore->collectFindableFX, _finalParent);
  sparks->name = "Collect effect";
  sparks->SetPosition(node->Position());
  // The sparks end by a tween of their own, 1.175 s after they appear, which is when the routine's
  // last wait runs out too.
  tween::Wait(sparks, 1.175f).OnComplete(sparks, &Node::Destroy);
  co_await Seconds(0.175);

  scaleTo(0, 0.35f);
  tween::Fade(picture, 0, 0.175f);
  co_await Seconds(1);

  picture->SetEnabled(false);
  tween::Kill(node);
  node->SetPosition(Vec3(0, -100, 0));
  // Comes last, since the routine runs on this very object.
  node->SetActive(false);
}

}  // namespace location
