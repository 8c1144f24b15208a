#pragma once

#include "engine/text/label.h"
#include "location/location.h"
#include "story/06_forensic/keyboard.h"

namespace story::forensic {

/// The lab computer: a password, a search of the prints on file, and an e-mail whose body writes itself once the
/// address is right. What each step shows is the scene's.
class CompControl : public Behaviour {
 public:
  /// The longest that a password or an address may be typed.
  static constexpr int kMaxTyped = 10;
  /// Seconds between two characters of the e-mail's body.
  static constexpr float kTypingStep = 0.05f;

  static void Describe(Type<CompControl>& type);
  void Constr(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  void OnTurnOnCompClicked();
  void ValidatePassword();
  void OnSearchClicked();
  void OnOpenMailWindowClicked();
  void OnSendMailClicked();
  /// Starts the e-mail's body again from the beginning.
  void TypeMailAnswerText();
  bool ValidateLabelState(const std::string& curState, const std::string& stateToValidate) const {
    return curState == stateToValidate;
  }

  const std::string& PasswordTyped() const { return pwState; }
  const std::string& MailAddressTyped() const { return currentMailAddressState; }
  bool IsTyping() const { return typing.IsRunning(); }

  // The fingerprint search.
  std::vector<Ref<SpriteRenderer>> darkOnFp;
  Event<> OnScanStarted;
  Event<> OnScanFinished;

  // The password.
  Ref<Label> passwordLabel;
  std::string passwordToDial;
  Ref<Keyboard> keyboard;
  Event<> OnPasswordValidated;
  Event<> OnWrongPassFxStarted;
  Event<> OnWrongPassFxEnded;

  // The e-mail.
  std::string trueMailAddress;
  /// Shown after what is typed: the part of the address that the keys cannot type.
  std::string mailSuffix;
  Ref<Label> mailLabel;
  Event<> OnMailWrongFxStarted;
  Event<> OnMailWrongFxEnded;
  Event<> OnMailSent;

  // The e-mail's body.
  Ref<Location> location;
  Event<> OnStartedTyping;
  Event<> OnFinishedTyping;
  /// Seconds before the first character.
  float delay = 0.5f;
  Ref<Label> emailTextLabel;

 private:
  /// A label's wrong-input effect, and the pose that the effect leaves it in.
  struct WrongFx {
    RoutineHandle run;
    Vec3 restScale{1};
    Color restColor = kWhite;
  };

  void OnFirstFrame() override;
  void AttachPassword();
  void DetachPassword();
  void AttachMail();
  void DetachMail();
  void OnPasswordChar(char character);
  void OnPasswordBack();
  void OnMailChar(char character);
  void OnMailBack();
  void ShowMail();
  bool IsMailAddressRight() const;
  void StartWrongFx(WrongFx& fx, Ref<Label> label, Event<>* started, Event<>* ended);
  Routine WrongInputFx(Ref<Label> label, Event<>* started, Event<>* ended);
  Routine Scan();
  Routine TypeAnswer();

  // The owners of the keyboard's listeners, so that each pair comes off on its own.
  Object passwordListeners;
  Object mailListeners;

  std::string pwState;
  std::string currentMailAddressState;
  WrongFx passwordFx, mailFx;
  RoutineHandle typing;
  bool _isCompOpened = false;
  Ref<NarrativeProvider> _narrativeProvider;
};

}  // namespace story::forensic
