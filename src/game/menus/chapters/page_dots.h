#pragma once

#include "game/widgets/page_indicator.h"

namespace game {

/// One dot under a carousel.
class PageDotElement : public Behaviour {
 public:
  static void Describe(Type<PageDotElement>& type);

  virtual void SetActive(bool isActive);
  bool IsActive() const { return isActiveDot; }
  Ref<engine::Button> Button() const { return _button; }

 protected:
  /// This and the button are by default those of its own object.
  Ref<Image> _image;

 private:
  Color _activeColor{1, 1, 1, 1};
  Color _deactiveColor{0.5f, 0.5f, 0.5f, 1};
  Ref<engine::Button> _button;
  bool isActiveDot = false;
};

/// A dot that also changes its picture and its size.
class DotCarouselPackMenu : public PageDotElement {
 public:
  static void Describe(Type<DotCarouselPackMenu>& type);
  void SetActive(bool isActive) override;

 private:
  Sprite activeSprite, passiveSprite;
};

/// A dot for each card, on an object with a `Row` or a `Column`.
class PageDotIndicator : public ClickablePageIndicator {
 public:
  static void Describe(Type<PageDotIndicator>& type);

  /// Leaves the dots of an earlier call where they are.
  void Setup(int elementCount) override;
  void SetActiveIndex(int index) override;
  void OnElementClicked(int index) { ElementClicked.Invoke(index); }

 private:
  void SetDot(int index, bool isActive);

  Template progressElementPrefab;
  int _activeIndex = -1;
  std::vector<Ref<PageDotElement>> _progressElementInstances;
};

/// Builds its dots once, however often the carousel is set up.
class DotCarouselProgressPacksMenu : public PageDotIndicator {
 public:
  static void Describe(Type<DotCarouselProgressPacksMenu>& type);
  void Setup(int elementCount) override;

 private:
  bool isSetUp = false;
};

}  // namespace game
