#pragma once

#include <set>

#include "location/mini_game/mini_game.h"
#include "location/talk/walkie_talkie.h"
#include "story/05_school/text_data_school.h"
#include "story/05_school/wires/pliers.h"

namespace story::school {

/// The alarm's box. Cutting the red and the green wire switches the alarm off; a wrong wire among two cuts sets it
/// flashing and puts every wire back.
class WiresMiniGame : public Behaviour {
 public:
  static void Describe(Type<WiresMiniGame>& type);
  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  /// A wire that is cut already is ignored.
  void CutWire(Ref<Wire> wire);
  /// Whole wires and the pliers at home. A won game stays won.
  void RestartGame();
  /// After the frame's paid skip: starts again and cuts the right wires by itself.
  void SkipGame();

  bool IsWon() const { return _isWon; }

  Event<> OnGameWon;
  Event<> OnGameLost;
  Event<> OnLoseEffectStarted;
  Event<> OnLoseEffectEnded;
  Event<Ref<Wire>> OnCorrectWireCut;
  Event<Ref<Wire>> OnWrongWireCut;

 private:
  void OnFirstFrame() override;
  void WinGame();
  Routine LoseEffect();
  Routine Skip();
  void RestoreTitle();
  const TextData_School& Texts() const { return *_texts; }

  Ref<WalkieTalkieLocService> walkieTalkieLocService;
  Ref<SpriteRenderer> alarmTitle;
  Ref<MiniGame> miniGame;
  Ref<Pliers> pliers;
  std::vector<Ref<Wire>> wires;

  const std::set<WireColor> correctWiresToCut{WireColor::Red_67, WireColor::Green_33};
  std::set<WireColor> wiresAlreadyCut;
  int _wiresCutCount = 0;
  bool _wrongWireWasCut = false;
  bool _isWon = false;
  Color _titleColor = kWhite;

  Ref<NarrativeProvider> _narrativeProvider;
  const TextData_School* _texts = nullptr;
};

}  // namespace story::school
