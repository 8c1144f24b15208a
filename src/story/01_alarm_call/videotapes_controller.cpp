/*
 * Lets one tape at a time stand out and swaps the one at DALVO_VIDEOTAPE_INDEX for ff_videotape
 * after a delay. OnFirstFrame ties each tape to OnTapePulled, which sends the others home and
 * calls Reveal. OnEnabled puts the shelf back to its start.
 */
#include "story/01_alarm_call/videotapes_controller.h"

namespace story::alarm_call {

void VideotapesController::Describe(Type<VideotapesController>& type) {
  using Self = VideotapesController;
  type.Required("videotapes", &Self::videotapes).Required("ff_videotape", &Self::ff_videotape);
  type.Check([](Self& self) { Require(self.videotapes.size() > DALVO_VIDEOTAPE_INDEX, "Dalvo's tape is missing"); });
}
REGISTER_COMPONENT(VideotapesController);

void VideotapesController::OnEnabled() {
  // Tweens outlast the closing of the shelf, and would undo this.
  pendingReveal.Kill();
  for (const auto& tape : videotapes) {
    tween::Kill(tape->node);
    tape->node->SetActive(true);
    tape->node->SetLocalPosition(tape->originLocPos);
  }
  ff_videotape->SetActive(false);
}

void VideotapesController::OnFirstFrame() {
  for (size_t i = 0; i < videotapes.size(); ++i) {
    // The index is captured by value, so each tape keeps reporting its own place in the list.
    videotapes[i]->OnActionFinishedCallback.Add(this, [this, i] { OnTapePulled(i); });
  }
}

void VideotapesController::OnTapePulled(size_t pulled) {
  for (const auto& tape : videotapes) {
    if (tape == videotapes.at(pulled)) continue;
    tween::Kill(tape->node);
    tween::LocalMove(tape->node, tape->originLocPos, DUR).Ease(Ease::OutSine);
  }

  // A wait left over from Dalvo's tape would otherwise hide it after another tape was pulled.
  pendingReveal.Kill();
  // Pulling tape 0, for example, brings Dalvo's tape back at once, so it is seen sliding home.
  if (pulled != DALVO_VIDEOTAPE_INDEX) return Reveal(false);
  pendingReveal = tween::Wait(this, DUR).OnComplete(this, [this] { Reveal(true); });
}

void VideotapesController::Reveal(bool isRevealed) {
  ff_videotape->SetActive(isRevealed);
  videotapes.at(DALVO_VIDEOTAPE_INDEX)->node->SetActive(!isRevealed);
}

}  // namespace story::alarm_call
