/*
 * Runs the computer's three tasks, which the scene starts through handlers. The password and the
 * e-mail address share one keyboard, and each has its own pair of listeners, attached when its
 * task opens and taken off once its input is accepted. A typed character goes into that field's
 * string, and the label is redrawn from the string. Wrong input plays an effect on the label and
 * leaves the text and the listeners in place for another try. The print search and the e-mail's
 * body are routines that hold the ways out while they run.
 */
#include "story/06_forensic/comp_control.h"

#include "core/utils.h"
#include "engine/text/utf8.h"
#include "location/screens/ways_out.h"
#include "story/06_forensic/text_data_forensic.h"

namespace story::forensic {
namespace {

constexpr Color kWrongColor{1, 0, 0, 1};
constexpr float kPunchSeconds = 1.5f;
// Half of the punch: the tint goes to red and back, 2 x 0.75 = 1.5 seconds, so both end together.
constexpr float kRedSeconds = 0.75f;
constexpr float kPrintAlpha = 0.9f;
constexpr float kPrintIn = 0.3f;
constexpr float kPrintOut = 0.2f;

void TypeInto(std::string& field, char character) {
  // A character past the limit is dropped without a sign: the eleventh key press leaves the ten
  // typed ones as they are.
  if (std::ssize(field) < CompControl::kMaxTyped) field += character;
}

void Erase(std::string& field) {
  if (!field.empty()) field.pop_back();
}

}  // namespace

void CompControl::Describe(Type<CompControl>& type) {
  using Self = CompControl;
  type.Inject(&Self::Constr);
  type.Required("darkOnFp", &Self::darkOnFp).Field("OnScanStarted", &Self::OnScanStarted);
  type.Field("OnScanFinished", &Self::OnScanFinished);
  type.Required("passwordLabel", &Self::passwordLabel).Required("passwordToDial", &Self::passwordToDial);
  type.Required("keyboard", &Self::keyboard).Field("OnPasswordValidated", &Self::OnPasswordValidated);
  type.Field("OnWrongPassFxStarted", &Self::OnWrongPassFxStarted)
      .Field("OnWrongPassFxEnded", &Self::OnWrongPassFxEnded);
  type.Required("trueMailAddress", &Self::trueMailAddress).Field("mailSuffix", &Self::mailSuffix);
  type.Required("mailLabel", &Self::mailLabel).Field("OnMailWrongFxStarted", &Self::OnMailWrongFxStarted);
  type.Field("OnMailWrongFxEnded", &Self::OnMailWrongFxEnded).Field("OnMailSent", &Self::OnMailSent);
  type.Required("location", &Self::location).Field("OnStartedTyping", &Self::OnStartedTyping);
  type.Field("OnFinishedTyping", &Self::OnFinishedTyping).Field("delay", &Self::delay);
  type.Required("emailTextLabel", &Self::emailTextLabel);
  type.Handler("OnTurnOnCompClicked", &Self::OnTurnOnCompClicked).Handler("ValidatePassword", &Self::ValidatePassword);
  type.Handler("OnSearchClicked", &Self::OnSearchClicked);
  type.Handler("OnOpenMailWindowClicked", &Self::OnOpenMailWindowClicked);
  type.Handler("OnSendMailClicked", &Self::OnSendMailClicked);
  type.Handler("TypeMailAnswerText", &Self::TypeMailAnswerText);
  type.Check([](const CompControl& self) {
    // Looks in the default key map, which has small letters only. A password with a capital is
    // therefore refused here, while the address is lowered first, as it is when compared.
    const auto typable = [](const std::string& text) {
      return std::ssize(text) <= kMaxTyped &&
             std::ranges::all_of(text, [](char c) { return Keyboard::defaut_keys_maps.find(c) != std::string::npos; });
    };
    Require(typable(self.passwordToDial), "the password must be typable: up to 10 of the keys' characters");
    Require(typable(utf8::ToLower(self.trueMailAddress)),
            "the address must be typable: up to 10 of the keys' characters");
  });
}
REGISTER_COMPONENT(CompControl);

void CompControl::OnFirstFrame() {
  pwState.clear();
  passwordLabel->SetText("");
  ShowMail();
  _isCompOpened = false;
  // The rest poses are read before any effect has run. StartWrongFx puts the labels back to them,
  // so a pose read in mid-effect would become the lasting one.
  passwordFx.restScale = passwordLabel->node->LocalScale();
  passwordFx.restColor = passwordLabel->color;
  mailFx.restScale = mailLabel->node->LocalScale();
  mailFx.restColor = mailLabel->color;
}

// ---- The password

void CompControl::OnTurnOnCompClicked() { AttachPassword(); }

void CompControl::AttachPassword() {
  // Taking the pair off first keeps it single. Without this, a second click on the switch would
  // add another pair, and each key would type its character twice.
  DetachPassword();
  keyboard->OnCharClicked.Add(&passwordListeners, [this](char character) { OnPasswordChar(character); });
  keyboard->OnBackClicked.Add(&passwordListeners, [this] { OnPasswordBack(); });
}

void CompControl::DetachPassword() {
  keyboard->OnCharClicked.Remove(passwordListeners);
  keyboard->OnBackClicked.Remove(passwordListeners);
}

void CompControl::OnPasswordChar(char character) {
  TypeInto(pwState, character);
  passwordLabel->SetText(pwState);
}

void CompControl::OnPasswordBack() {
  Erase(pwState);
  passwordLabel->SetText(pwState);
}

void CompControl::ValidatePassword() {
  // The comparison is exact, so a part of the password or a longer text is wrong too.
  if (!ValidateLabelState(pwState, passwordToDial)) {
    return StartWrongFx(passwordFx, passwordLabel, &OnWrongPassFxStarted, &OnWrongPassFxEnded);
  }
  // From here on the keys no longer change the accepted password, even when the e-mail uses the
  // same keyboard.
  DetachPassword();
  OnPasswordValidated.Invoke();
}

// ---- The e-mail

void CompControl::OnOpenMailWindowClicked() { AttachMail(); }

void CompControl::AttachMail() {
  // Opening the mail window again must not double the listeners, as with the password.
  DetachMail();
  keyboard->OnCharClicked.Add(&mailListeners, [this](char character) { OnMailChar(character); });
  keyboard->OnBackClicked.Add(&mailListeners, [this] { OnMailBack(); });
}

void CompControl::DetachMail() {
  keyboard->OnCharClicked.Remove(mailListeners);
  keyboard->OnBackClicked.Remove(mailListeners);
}

void CompControl::ShowMail() { mailLabel->SetText(currentMailAddressState + mailSuffix); }

bool CompControl::IsMailAddressRight() const {
  // Both sides are lowered, so capitals in the address set by the scene don't matter to keys that
  // type small letters.
  return ValidateLabelState(utf8::ToLower(currentMailAddressState), utf8::ToLower(trueMailAddress));
}

void CompControl::OnMailChar(char character) {
  TypeInto(currentMailAddressState, character);
  ShowMail();
  // The body starts on the key press that completes the address, without waiting for the send
  // button. Erasing the last character and typing it again starts the body over.
  if (IsMailAddressRight()) TypeMailAnswerText();
}

void CompControl::OnMailBack() {
  Erase(currentMailAddressState);
  ShowMail();
}

void CompControl::OnSendMailClicked() {
  if (!IsMailAddressRight()) return StartWrongFx(mailFx, mailLabel, &OnMailWrongFxStarted, &OnMailWrongFxEnded);
  DetachMail();
  OnMailSent.Invoke();
}

void CompControl::TypeMailAnswerText() {
  // Two typists in one body would garble it, and each would say that it had finished.
  typing.Stop();
  typing = StartRoutine(TypeAnswer());
}

Routine CompControl::TypeAnswer() {
  // Left half way, the body would stay half typed and never say that it had finished.
  const WaysOutHold hold(*node);
  OnStartedTyping.Invoke();
  co_await Seconds(delay);
  const auto& texts = location->LocText<TextData_Forensic>();
  // Decoded to whole characters, so that a letter of several bytes is never shown cut in half. At
  // 0.05 seconds each, 100 characters take 5 seconds after the delay.
  const std::u32string body =
      utf8::Decode(LocationTextExtensions::Value(texts.substance_send_email_content_text_dd.LocalizedText));
  std::string shown;
  emailTextLabel->SetText(shown);
  for (const char32_t character : body) {
    co_await Seconds(kTypingStep);
    utf8::Append(shown, character);
    emailTextLabel->SetText(shown);
  }
  OnFinishedTyping.Invoke();
}

// ---- Both fields

void CompControl::StartWrongFx(WrongFx& fx, Ref<Label> label, Event<>* started, Event<>* ended) {
  // One cut short would leave the label swollen or red, and the next would start from there.
  fx.run.Stop();
  // The punch isn't awaited by the routine, so the tweens on the node and on the label are ended
  // by themselves before the pose is put back.
  tween::Kill(label->node);
  tween::Kill(label);
  label->node->SetLocalScale(fx.restScale);
  label->color = fx.restColor;
  // A run stopped by a new one never reaches its ended event: two quick wrong tries raise started
  // twice and ended once.
  fx.run = StartRoutine(WrongInputFx(label, started, ended));
}

Routine CompControl::WrongInputFx(Ref<Label> label, Event<>* started, Event<>* ended) {
  const WaysOutHold hold(*node);
  started->Invoke();
  tween::PunchScale(label->node, Vec3(0.1f), kPunchSeconds, 6, 0).Ease(Ease::Linear);
  // Only the tint is awaited. Its two loops last as long as the punch, and the yoyo brings the
  // colour back to where it began.
  co_await tween::Tint(label, kWrongColor, kRedSeconds).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
  ended->Invoke();
}

// ---- The fingerprints

void CompControl::OnSearchClicked() { StartRoutine(Scan()); }

Routine CompControl::Scan() {
  const WaysOutHold hold(*node);
  OnScanStarted.Invoke();
  // Shuffles the field itself, once per search, so both laps below go through the prints in the
  // same order.
  Extensions::Shuffle(darkOnFp);
  const size_t count = darkOnFp.size();
  // Two laps: with 10 prints there are 20 steps of 0.3 seconds, 6 seconds in all. With no prints
  // the loop is skipped and the finish follows the start at once.
  for (size_t step = 0; step < 2 * count; ++step) {
    const Ref<SpriteRenderer> print = darkOnFp[step % count];
    // Ends a fade-out still running from the previous lap, which would pull against the new
    // fade-in. With a single print that happens on the very next step.
    tween::Kill(print);
    print->node->SetActive(true);
    co_await tween::Fade(print, kPrintAlpha, kPrintIn).From(0).Ease(Ease::Linear);
    // Not awaited, so one print fades out while the next fades in, and the last is still fading
    // when the search reports its end.
    tween::Fade(print, 0, kPrintOut).Ease(Ease::Linear);
  }
  OnScanFinished.Invoke();
}

}  // namespace story::forensic
