#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/items/item_def_drag.h"

namespace story::robbery {

using namespace location;

/// The print on the counter, lifted as the kit in the car allows: dust from the jar, the brush over the print, tape,
/// and the tape pressed on a card.
class FingerprintController : public Behaviour {
 public:
  static void Describe(Type<FingerprintController>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _provider = narrativeProvider; }

  void OnBrushDragIntoDust();
  void OnBrushDragToFingerprint();
  void OnTapeDrag();
  void OnCardstockSwipe();
  /// Only while the kit is not laid out: the Sheriff's two thoughts in turn.
  void OnFingerprintClickWitoutKit();
  /// After a restart: the print dusted and lifted.
  void SetFingerPrintCollectedState();

 private:
  Routine DipBrush();
  Routine BrushPrint();

  Ref<Node> _kit;
  /// The dusty brush, which comes out of the jar.
  Ref<ItemDefDrag> brushDrag;
  Ref<SpriteRenderer> brushSR, dustSR, fingerprintSR;
  Ref<Node> brushAnimTR, tapeAnim, cardstockSwipe;
  Ref<Node> tapePart;
  Ref<SpriteRenderer> cardstockDrag;
  SoundInfo brushInJarSoundInfo, tapeSoundInfo, brushOnFingerprintSoundInfo;

  Ref<NarrativeProvider> _provider;
  int _textIndex = 0;
};

}  // namespace story::robbery
