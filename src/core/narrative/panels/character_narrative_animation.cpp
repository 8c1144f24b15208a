#include "core/narrative/panels/character_narrative_animation.h"

namespace core {

void CharacterNarrativeAnimation::Describe(Type<CharacterNarrativeAnimation>& type) {
  using Self = CharacterNarrativeAnimation;
  type.Required("skins", &Self::skins).Field("animSkinNames", &Self::animSkinNames);
  type.Required("charAnim", &Self::charAnim).Required("rtr", &Self::rtr);
  type.Field("idleAnimName", &Self::idleAnimName).Field("speakingAnimName", &Self::speakingAnimName);
  type.Required("leftPos", &Self::leftPos).Required("rightPos", &Self::rightPos);
  type.Check([](Self& self) {
    Require(self.animSkinNames.size() == self.skins.size(), "animSkinNames needs one name for each of the skins");
  });
}
REGISTER_COMPONENT(CharacterNarrativeAnimation);

void CharacterNarrativeAnimation::Play(const std::string& animation, bool isLeft) {
  node->SetActive(true);
  charAnim->Loop(animation);
  PlaceAnimToLeft(isLeft);
}

void CharacterNarrativeAnimation::PlaceAnimToLeft(bool isLeft) {
  const Rect& place = isLeft ? *leftPos : *rightPos;
  rtr->node->SetLocalScale(place.node->LocalScale());
  rtr->SetAnchors(place.Anchors());
  rtr->SetPivot(place.Pivot());
  rtr->SetAnchoredPosition(place.AnchoredPosition());
}

const std::string& CharacterNarrativeAnimation::GetSkinName(CharacterSkin skin) const {
  const auto found = std::ranges::find(skins, skin);
  return animSkinNames.at(found == skins.end() ? 0 : found - skins.begin());
}

void CharacterNarrativeAnimation::ApplySkin(CharacterSkin skin) {
  charAnim->SetSkin(GetSkinName(skin));
  charAnim->SetToSetupPose();
}

}  // namespace core
