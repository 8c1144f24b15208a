/*
 * Makes a row of dots from a prefab and marks the one that belongs to the current page. Each dot
 * reports its own index when clicked. The indicator remembers the active index even while no dot
 * matches it, so a page may be chosen before the dots exist.
 */
#include "game/menus/chapters/page_dots.h"

namespace game {

void PageDotElement::Describe(Type<PageDotElement>& type) {
  using Dot = PageDotElement;
  type.Field("_image", &Dot::_image).Field("_button", &Dot::_button);
  type.Field("_activeColor", &Dot::_activeColor).Field("_deactiveColor", &Dot::_deactiveColor);
  // Runs once the fields are filled, so an image or button given there wins, and the dot's own
  // object is searched only for what is missing.
  type.AfterLoad([](Dot& dot) {
    if (!dot._image) dot._image = dot.node->Get<Image>();
    if (!dot._button) dot._button = dot.node->Get<engine::Button>();
    Require(dot._image && dot._button, "A page dot needs an Image and a Button");
  });
}
REGISTER_COMPONENT(PageDotElement);

void PageDotElement::SetActive(bool isActive) {
  _image->color = isActive ? _activeColor : _deactiveColor;
  isActiveDot = isActive;
}

void DotCarouselPackMenu::Describe(Type<DotCarouselPackMenu>& type) {
  type.Base<PageDotElement>().Required("activeSprite", &DotCarouselPackMenu::activeSprite);
  type.Required("passiveSprite", &DotCarouselPackMenu::passiveSprite);
}
REGISTER_COMPONENT(DotCarouselPackMenu);

void DotCarouselPackMenu::SetActive(bool isActive) {
  // The base sets the colour and the flag behind `IsActive`, which would otherwise go stale.
  PageDotElement::SetActive(isActive);
  _image->sprite = isActive ? activeSprite : passiveSprite;
  node->SetLocalScale(Vec3(isActive ? 1.2f : 1));
}

void PageDotIndicator::Describe(Type<PageDotIndicator>& type) {
  type.Required("progressElementPrefab", &PageDotIndicator::progressElementPrefab);
}
REGISTER_COMPONENT(PageDotIndicator);

void PageDotIndicator::Setup(int elementCount) {
  Require(bool(node->Get<LineLayout>()),
          "The dot indicator requires a horizontal or vertical layout group. Make sure that one is attached.");
  _progressElementInstances.clear();
  for (int i = 0; i < elementCount; ++i) {
    const Ref<PageDotElement> dot = Instantiate(progressElementPrefab, node)->Get<PageDotElement>();
    Require(bool(dot), "progressElementPrefab has no PageDotElement");
    // Gives every dot the passive look, whatever the prefab's own.
    dot->SetActive(false);
    // `i` is captured by value, so each dot keeps the index it was made with.
    dot->Button()->onClick.Add(this, [this, i] { OnElementClicked(i); });
    _progressElementInstances.push_back(dot);
  }
  // Marks the page chosen before these dots were made; -1 means that none has been.
  if (_activeIndex != -1) SetActiveIndex(_activeIndex);
}

void PageDotIndicator::SetActiveIndex(int index) {
  // The old dot goes off before the new one goes on. When both are the same, say 2 and 2, this
  // order leaves it active.
  SetDot(std::exchange(_activeIndex, index), false);
  SetDot(index, true);
}

void PageDotIndicator::SetDot(int index, bool isActive) {
  // An index without a dot is ignored, which covers the initial -1 and calls made before `Setup`.
  if (index < 0 || index >= std::ssize(_progressElementInstances)) return;
  _progressElementInstances.at(index)->SetActive(isActive);
}

void DotCarouselProgressPacksMenu::Describe(Type<DotCarouselProgressPacksMenu>& type) { type.Base<PageDotIndicator>(); }
REGISTER_COMPONENT(DotCarouselProgressPacksMenu);

void DotCarouselProgressPacksMenu::Setup(int elementCount) {
  // After a first call with 2, a call with 5 still leaves two dots.
  if (!std::exchange(isSetUp, true)) PageDotIndicator::Setup(elementCount);
}

}  // namespace game
