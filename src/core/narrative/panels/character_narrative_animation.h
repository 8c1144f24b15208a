#pragma once

#include "core/config/names.h"
#include "core/core.h"
#include "engine/rig/rig.h"
#include "engine/ui/rect.h"

namespace core {

/// The portrait that stands beside a speech panel.
class CharacterNarrativeAnimation : public Behaviour {
 public:
  static void Describe(Type<CharacterNarrativeAnimation>& type);

  /// The characters that it can stand for.
  const std::vector<CharacterSkin>& Skins() const { return _skins; }

  void PlayIdleAnim(bool isLeft) { Play(idleAnimName, isLeft); }
  void PlaySpeakAnim(bool isLeft) { Play(speakingAnimName, isLeft); }
  void PlaceAnimToLeft(bool isLeft);

  /// The rig's skin for that character; the first for one that it does not list.
  const std::string& GetSkinName(CharacterSkin skin) const;
  void ApplySkin(CharacterSkin skin);

 private:
  void Play(const std::string& animation, bool isLeft);

  std::vector<CharacterSkin> _skins;
  std::vector<std::string> _animSkinNames{"default"};
  Ref<Rig> _charAnim;
  Ref<Rect> rtr;
  std::string idleAnimName = "idle";
  std::string speakingAnimName = "talk";
  /// It takes the scale and the place of one of these.
  Ref<Rect> leftPos, rightPos;
};

}  // namespace core
