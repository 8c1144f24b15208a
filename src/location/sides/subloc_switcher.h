#pragma once

#include "location/sides/subloc_type.h"

namespace location {

class ClickCatcher;

/// One side's badge on the switcher.
struct SwitcherIconData {
  static void Describe(Type<SwitcherIconData>& type);

  void SetOverlayAlpha(float alpha) const { DarkOverlay->SetAlpha(alpha); }
  void SortLike(const Renderer& reference) const;

  location::SublocType SublocType = location::SublocType::Dalvo;
  Ref<SpriteRenderer> Icon;
  Ref<SpriteRenderer> Outline;
  Ref<SpriteRenderer> DarkOverlay;
};

/// The button that changes sides: a stack of badges, with that of the side shown in front.
class SublocSwitcher : public Behaviour {
 public:
  static void Describe(Type<SublocSwitcher>& type);

  void Initialize(const std::vector<SublocType>& availableSublocs, SublocType initialSubloc);
  /// Darkens the scene, switches, and lightens it again. Ignored while that is under way.
  void OnClicked();
  void InstantSwitch();
  void EnableInteraction(bool enable);
  bool IsAnimating() const { return _isAnimating; }

  /// The new side and its index.
  Event<SublocType, int> OnSublocSwitched;

 private:
  void OnDisabled() override;
  void InstantSetup();
  int NextIndex() const { return (_currentIconIndex + 1) % static_cast<int>(_iconsData.size()); }
  Routine AnimateSwitch();
  void FadeDarkness(float from, float to);

  std::vector<SwitcherIconData> allIiconsData;
  /// These two mark the place, scale and drawing order of the badges.
  Ref<SpriteRenderer> frontPos;
  Ref<SpriteRenderer> backPos;
  float darkOverlayAlpha = 0.5f;
  Ref<ClickCatcher> clickCatcher;
  std::vector<Ref<SpriteRenderer>> darkItemsToFade;
  Ref<Node> darkItemsParent;
  Ref<SpriteRenderer> switchIcon;
  bool _isAnimating = false;
  /// How far the badges move apart, and the seconds of each half of the animation.
  float SideShift = 1;
  float SideMoveDur = 1;
  float SwitchMoveDur = 1;

  int _currentIconIndex = 0;
  std::vector<SwitcherIconData> _iconsData;
};

}  // namespace location
