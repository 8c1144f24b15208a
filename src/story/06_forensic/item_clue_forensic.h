#pragma once

#include "location/clue/item_clue.h"

namespace story::forensic {

using namespace location;

/// The prints match nobody on file, and the Sheriff mails the powder's analysis on. The computer and the scene play
/// it out; the scene completes the clue.
class ItemClue_Forensic : public ItemClue {
 public:
  static void Describe(Type<ItemClue_Forensic>& type);

  void OnEmailSent() { _isEmailSent = true; }
  void OnInboxTabClosed() { _onInboxTabClosed = true; }

 private:
  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;

  bool _isEmailSent = false;
  bool _onInboxTabClosed = false;
};

}  // namespace story::forensic
