#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/enum_names.h"

namespace engine {

/// `Obtained` means that the player has answered, whichever way.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
ENUM_NAMES(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentError {
  int code = 0;
  std::string message;
};

/// The advertising provider's consent framework. It remembers the player's answer from one run to the next, and answers
/// on the main thread, in a later frame.
class AdConsent {
 public:
  /// Gets nothing when all went well.
  using Done = Callback<const std::optional<ConsentError>&>;

  virtual ~AdConsent() = default;

  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  /// Finds out whether the player has to be asked.
  virtual void Update(Done done) = 0;
  /// `done` runs when the form has been answered, or was not needed, or could not be shown.
  virtual void ShowFormIfRequired(Done done) = 0;
  /// The form again, for a player who wants to change the answer.
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

}  // namespace engine
