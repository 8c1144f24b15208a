/*
 * Keeps score of the cut wires and decides between winning and losing. The pliers call CutWire
 * when a snip lands; it records the colour and then leads to WinGame or LoseEffect. RestartGame
 * brings the board back to its start, and both the lose effect and the skip build on it. Once
 * _isWon is set, restart and skip do nothing.
 */
#include "story/05_school/wires/wires_mini_game.h"

#include "location/location.h"

namespace story::school {
namespace {

/// The alarm's title flashes this many times half over, ending unseen.
constexpr int kFlashes = 7;
constexpr float kFlashSeconds = 0.18f;

}  // namespace

void WiresMiniGame::Describe(Type<WiresMiniGame>& type) {
  using Self = WiresMiniGame;
  type.Inject(&Self::Construct);
  type.Required("walkieTalkieLocService", &Self::walkieTalkieLocService).Required("alarmTitle", &Self::alarmTitle);
  type.Required("miniGame", &Self::miniGame).Required("pliers", &Self::pliers).Required("wires", &Self::wires);
  type.Field("OnGameWon", &Self::OnGameWon).Field("OnGameLost", &Self::OnGameLost);
  type.Field("OnLoseEffectStarted", &Self::OnLoseEffectStarted).Field("OnLoseEffectEnded", &Self::OnLoseEffectEnded);
  type.Bool("IsWon", &Self::IsWon);
}
REGISTER_COMPONENT(WiresMiniGame);

void WiresMiniGame::OnFirstFrame() {
  pliers->Initialize(Ref<WiresMiniGame>(this));
  // A wire is right by its colour alone, so wires that share a colour are right or wrong together.
  for (const auto& wire : wires) wire->Init(correctWiresToCut.contains(wire->wireColor));
  _texts = &pliers->location->LocText<TextData_School>();
  // Kept because the lose effect paints the title red.
  _titleColor = alarmTitle->color;
}

void WiresMiniGame::CutWire(Ref<Wire> wire) {
  if (wire->IsCut()) return;
  const bool isCorrect = wire->Cut();
  ++_wiresCutCount;
  if (isCorrect) {
    wiresAlreadyCut.insert(wire->wireColor);
    OnCorrectWireCut.Invoke(wire);
  } else {
    _wrongWireWasCut = true;
    OnWrongWireCut.Invoke(wire);
  }

  // Winning is tested first. A wrong cut costs nothing until there are two cuts: with two right
  // colours, wrong then right makes a count of 2 with one colour still to go, and the round is
  // lost.
  if (wiresAlreadyCut == correctWiresToCut) {
    WinGame();
  } else if (_wiresCutCount > 1 && _wrongWireWasCut) {
    StartRoutine(LoseEffect());
  }
}

void WiresMiniGame::WinGame() {
  Log::Info("Win! Alarm is off.");
  _isWon = true;
  // CutAnimation has just turned the pliers on, so they are turned off here for good.
  pliers->EnableInteraction(false);
  OnGameWon.Invoke();
  _narrativeProvider->ShowMonolog(
      LocationTextExtensions::ConvertToNarrative(Texts().dalvoRightWireCut),
      {this, [this] {
         // Started from the monolog's callback, so the two do not talk over each other.
         StartRoutine(walkieTalkieLocService->ShowForDalvo(
             true, {}, LocationTextExtensions::ConvertToNarrative(Texts().dalvoSheriff_WT_TalkAfterAlarmOff)));
       }});
}

Routine WiresMiniGame::LoseEffect() {
  OnLoseEffectStarted.Invoke();
  miniGame->EnableCloseGameBlocker(true);
  miniGame->EnableMiniGameInteraction(false);
  // The wires are whole again before the title flashes, while play and closing are still blocked.
  RestartGame();

  alarmTitle->color = Color(1, 0, 0, 1);
  // Seven passes of 0.18 s last 1.26 s. The odd count ends at alpha 0, so the title has to be
  // restored afterwards.
  co_await tween::Fade(alarmTitle, 0, kFlashSeconds).Ease(Ease::Linear).Loops(kFlashes, LoopType::Yoyo);

  RestoreTitle();
  miniGame->EnableCloseGameBlocker(false);
  miniGame->EnableMiniGameInteraction(true);
  OnLoseEffectEnded.Invoke();
  OnGameLost.Invoke();
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(Texts().dalvoWrongWireCut));
}

void WiresMiniGame::RestoreTitle() {
  // A fade still running would write over the colour set next.
  tween::Kill(alarmTitle);
  alarmTitle->color = _titleColor.WithAlpha(1);
}

void WiresMiniGame::RestartGame() {
  if (_isWon) return;
  Log::Info("Game restarted...");
  wiresAlreadyCut.clear();
  _wiresCutCount = 0;
  _wrongWireWasCut = false;
  // Comes before the wires are reset, since a snip left running would cut a wire in the new round.
  // The pliers are turned on below because a cancelled snip leaves them off.
  pliers->CancelCut();
  for (const auto& wire : wires) wire->ResetWire();
  pliers->EnableInteraction(true);
  pliers->ReinitAtOriginPos(true);
}

void WiresMiniGame::SkipGame() {
  if (_isWon) return;
  // Stops a lose effect halfway, or an earlier skip. The effect then never reaches its own
  // clean-up, so the title is restored here, and Skip releases the blocker at its end.
  StopAllRoutines();
  RestoreTitle();
  StartRoutine(Skip());
}

Routine WiresMiniGame::Skip() {
  miniGame->EnableMiniGameInteraction(false);
  miniGame->EnableCloseGameBlocker(true);
  pliers->EnableInteraction(false);
  pliers->node->SetActive(true);
  RestartGame();
  co_await Seconds(0.5);

  for (const auto& wire : wires) {
    // Only right wires are cut, so the loss test never passes, and the cut that completes the
    // colours wins through CutWire as in normal play.
    if (!wire->IsCorrectWire()) continue;
    wire->SetHighlight(true);
    co_await pliers->MoveToWire(wire);
    co_await Seconds(0.4);
  }

  pliers->EnableInteraction(false);
  pliers->node->SetActive(false);
  // Undoes the two calls at the top of the routine; without them the player could not close the
  // finished game.
  miniGame->EnableMiniGameInteraction(true);
  miniGame->EnableCloseGameBlocker(false);
}

}  // namespace story::school
