/*
 * Plays the idle or speaking animation of a portrait, puts it on the left or right side, and
 * dresses it in the skin of a character.
 */
#include "core/narrative/panels/character_narrative_animation.h"

namespace core {

void CharacterNarrativeAnimation::Describe(Type<CharacterNarrativeAnimation>& type) {
  using Self = CharacterNarrativeAnimation;
  type.Required("_skins", &Self::_skins).Field("_animSkinNames", &Self::_animSkinNames);
  type.Required("_charAnim", &Self::_charAnim).Required("rtr", &Self::rtr);
  type.Field("idleAnimName", &Self::idleAnimName).Field("speakingAnimName", &Self::speakingAnimName);
  type.Required("leftPos", &Self::leftPos).Required("rightPos", &Self::rightPos);
  // The two lists are matched by position, so GetSkinName can use an index found in _skins to read
  // _animSkinNames.
  type.Check([](Self& self) {
    Require(self._animSkinNames.size() == self._skins.size(), "_animSkinNames needs one name for each of the skins");
  });
}
REGISTER_COMPONENT(CharacterNarrativeAnimation);

void CharacterNarrativeAnimation::Play(const std::string& animation, bool isLeft) {
  node->SetActive(true);
  _charAnim->Loop(animation);
  PlaceAnimToLeft(isLeft);
}

void CharacterNarrativeAnimation::PlaceAnimToLeft(bool isLeft) {
  // The side is set by copying the whole layout of a marker rectangle. The position alone would
  // not do if the two markers differ in scale, anchors or pivot.
  const Rect& place = isLeft ? *leftPos : *rightPos;
  rtr->node->SetLocalScale(place.node->LocalScale());
  rtr->SetAnchors(place.Anchors());
  rtr->SetPivot(place.Pivot());
  rtr->SetAnchoredPosition(place.AnchoredPosition());
}

const std::string& CharacterNarrativeAnimation::GetSkinName(CharacterSkin skin) const {
  const auto found = std::ranges::find(_skins, skin);
  // If the skin is second in _skins, the index is 1 and the second name is returned; a skin that
  // is not listed gives index 0.
  return _animSkinNames.at(found == _skins.end() ? 0 : found - _skins.begin());
}

void CharacterNarrativeAnimation::ApplySkin(CharacterSkin skin) {
  _charAnim->SetSkin(GetSkinName(skin));
  _charAnim->SetToSetupPose();
}

}  // namespace core
