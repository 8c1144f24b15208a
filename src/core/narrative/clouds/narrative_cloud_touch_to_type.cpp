/*
 * Types an unvoiced line into a label, one page at a time. Show splits the message and starts the
 * typing with this object as the listener; the typing component then calls back as pages start,
 * letters appear and pages finish. When it reports that typing is over, CloseNarrative deactivates
 * the body and runs the stored callback.
 */
#include "core/narrative/clouds/narrative_cloud_touch_to_type.h"

#include "core/narrative/typing/dialogs_message_splitter.h"

namespace core {

void NarrativeCloudTouchToType::Describe(Type<NarrativeCloudTouchToType>& type) {
  using Self = NarrativeCloudTouchToType;
  type.Required("dialogsTextTyping", &Self::dialogsTextTyping).Required("messageText", &Self::messageText);
  type.Required("messageFontCorrector", &Self::messageFontCorrector);
  type.Required("RightUp", &Self::RightUp).Required("LeftUp", &Self::LeftUp);
  type.Required("LeftDown", &Self::LeftDown).Required("RightDown", &Self::RightDown);
  type.Custom("tail", [](Self&, Loader& loader, const Data& name) {
    if (const Ref<Node> tail = loader.FindNode(name)) tail->SetActive(true);
  });
}
REGISTER_COMPONENT(NarrativeCloudTouchToType);

void NarrativeCloudTouchToType::OnFirstFrame() {
  constexpr float kInFrontOfTheScene = -29;
  node->SetPosition(Vec3(Vec2(node->Position()), kInFrontOfTheScene));
}

// Only the message is used here; NarrativeCloud sends lines that have a voice to the other body.
void NarrativeCloudTouchToType::Show(Narrative narrative, NarrativeClosedDelegate callback) {
  Show(narrative.Message, callback);
}

void NarrativeCloudTouchToType::Show(const std::string& message, NarrativeClosedDelegate callback) {
  node->SetActive(true);
  // This replaces the callback of a line that is still open. NarrativeCloud loses nothing by it,
  // because it collects its callers' callbacks itself.
  closedCallback = callback;
  messageText->SetText("");
  dialogsTextTyping->StartTyping(DialogsMessageSplitter::Pages(message, MAX_LETTERS_COUNT), this);
}

Routine NarrativeCloudTouchToType::ShowWaitForClose(std::string message) {
  Signal closed;
  Show(message, closed);
  co_await closed;
}

void NarrativeCloudTouchToType::CloseNarrative() {
  // In this order, because the callback may show the next line here.
  node->SetActive(false);
  std::exchange(closedCallback, {})();
}

void NarrativeCloudTouchToType::OnPartTypingStarted(const std::string& partText) {
  page.Start(messageText, *messageFontCorrector, partText);
}

// The whole part goes into the label, whatever the letter-by-letter reveal has put there so far.
void NarrativeCloudTouchToType::OnPartTypingFinished(const std::string& partMessage) {
  messageText->SetText(partMessage);
}

}  // namespace core
