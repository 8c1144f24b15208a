#include "story/03_robbery/turtle.h"

namespace story::robbery {

void Turtle::Describe(Type<Turtle>& type) {
  using Self = Turtle;
  type.Required("turtAnim", &Self::turtAnim).Required("turtFindable", &Self::turtFindable);
  type.Handler("OnDoubleClick", &Self::OnDoubleClick).Bool("IsOut", &Self::IsOut);
}
REGISTER_COMPONENT(Turtle);

// The rig keeps its time while the manhole is shut, so a turtle that was out when the player looked away finishes
// its round when he looks again.
void Turtle::OnDoubleClick() {
  if (!std::exchange(_canDoubleClick, false)) return;
  turtAnim->Play(anim_uncover)->OnComplete.Add(this, &Turtle::LookAround);
}

void Turtle::LookAround() {
  const PlaybackPtr look = turtAnim->Play(anim_idle);
  look->OnStart.Add(this, [this] { EnableTurtle(true); });
  look->OnComplete.Add(this, &Turtle::Hide);
}

void Turtle::Hide() {
  EnableTurtle(false);
  turtAnim->Play(anim_hidding)->OnComplete.Add(this, [this] {
    turtAnim->Loop(anim_hidding_idle);
    _canDoubleClick = true;
  });
}

void Turtle::EnableTurtle(bool enable) {
  if (turtFindable->IsInitialized) turtFindable->EnableInteraction(enable);
}

}  // namespace story::robbery
