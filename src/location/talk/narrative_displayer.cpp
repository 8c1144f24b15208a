/*
 * Shows a configured line, either in a cloud or through the narrative provider. The requests all
 * end in `ShowAfterDelay`, which prepares the narrative and starts the timer; when the timer ends,
 * the chosen display gets the narrative together with a callback. That callback raises
 * `OnTextShown`, so a scene can chain its next step to it.
 */
#include "location/talk/narrative_displayer.h"

namespace location {

void NarrativeDisplayer::Describe(Type<NarrativeDisplayer>& type) {
  using Self = NarrativeDisplayer;
  type.Inject(&Self::Construct).Shorthand("textToShow").Field("textToShow", &Self::textToShow);
  type.Field("isCloudNarrative", &Self::isCloudNarrative).Field("cloudForNarrative", &Self::cloudForNarrative);
  type.Field("showOnStart", &Self::showOnStart).Field("startDelay", &Self::startDelay);
  type.Field("OnTextShown", &Self::OnTextShown);
  type.Handler("ShowMonolog", &Self::ShowMonolog).Handler("ShowNarrative", &Self::ShowNarrative);
  // One name serves two forms: with a text it replaces `textToShow`, without one it shows the text
  // already there.
  type.Handler("Say", &Self::Say).Handler("Say", &Self::ShowInItsPlace);
  type.Handler("KillTimerTween", &Self::KillTimerTween);
  // `ShowNarrative` uses the cloud without testing it, so a missing one has to be refused here.
  type.Check([](Self& self) { Require(!self.isCloudNarrative || self.cloudForNarrative, "it needs its cloud"); });
}
REGISTER_COMPONENT(NarrativeDisplayer);

void NarrativeDisplayer::OnFirstFrame() {
  if (showOnStart) ShowInItsPlace();
}

void NarrativeDisplayer::Say(EditorText text) {
  // The new text stays, so later requests without a text show it too.
  textToShow = std::move(text);
  ShowInItsPlace();
}

void NarrativeDisplayer::ShowInItsPlace() { isCloudNarrative ? ShowNarrative() : ShowMonolog(); }

void NarrativeDisplayer::ShowMonolog() {
  ShowAfterDelay({this, [this] {
                    _narrativeProvider->ShowMonolog(narrativeToShow,
                                                    {this, &NarrativeDisplayer::HandleTextShowComplete});
                  }});
}

void NarrativeDisplayer::ShowNarrative() {
  ShowAfterDelay({this, [this] {
                    const Action closed{this, &NarrativeDisplayer::HandleTextShowComplete};
                    // The mode is read when the timer ends, not when the line was requested.
                    if (isCloudNarrative) return cloudForNarrative->Show(narrativeToShow, closed);
                    _narrativeProvider->ShowCurrentNarrative(narrativeToShow, closed, false);
                  }});
}

void NarrativeDisplayer::ShowAfterDelay(Action show) {
  // Only now: the object may never have been active, and the language may have changed since it was.
  narrativeToShow = textToShow.ToNarrative();
  // Without this, both timers would end and show the line twice. With a delay of 2, a second
  // request after 1 second brings one line, at 3 seconds.
  KillTimerTween();
  timerTween = tween::Wait(this, startDelay).OnComplete(std::move(show));
}

}  // namespace location
