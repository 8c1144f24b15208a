#pragma once

#include "story/05_school/wires/wires_mini_game.h"

namespace story::school {

/// Joins the alarm's box to the mini-game's buttons, and holds the walkie-talkie talk that opens it.
class WiresControl : public Behaviour {
 public:
  static void Describe(Type<WiresControl>& type);

  void ShowWalkieTalkieConversation();

  Event<> OnWTTalkFinished;

 private:
  void OnFirstFrame() override;

  Ref<WiresMiniGame> wiresGame;
  Ref<MiniGameUI> miniGameUI;
  Ref<WalkieTalkieLocService> walkieTalkieLocService;
  Ref<Location> location;
};

}  // namespace story::school
