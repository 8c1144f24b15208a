#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "game/game_base.h"
#include "location/location.h"

namespace game {

enum class PanelType { HINT_BTN, HINT_SHOWN, MARKET };

/// A panel that slides up from behind the bottom bar. It counts as shown from the start of its rise to the start of its
/// fall, and its buttons answer only then.
class HintPanelBase : public Behaviour {
 public:
  using LocationRef = Ref<location::Location>;

  static constexpr float SHOW_DUR = 0.8f;
  static constexpr float HIDE_DUR = 0.4f;

  static void Describe(Type<HintPanelBase>& type);
  void Construct(HintsProvider& hintsProvider, ResourceManager& resourceManager, GameConfig& gameConfig);

  virtual PanelType panelType() const = 0;
  /// Anchored heights, hidden and shown.
  virtual float bottomPos() const { return 0; }
  float topPos() const;

  virtual void Show(LocationRef location, int itemIndex, int hintStepIndex, Action onShown = {});
  /// `onHidden` is dropped if the panel is shown or hidden again before it is down.
  virtual void Hide(Action onHidden = {});
  void HideAtOnce();
  void onPanelClicked();

  Event<Ref<HintPanelBase>> OnPanelShown;
  Event<> OnPanelHidden;
  bool IsShown = false;

 protected:
  HintsProvider* _hintsProvider = nullptr;
  Ref<ResourceManager> _resourceManager;
  GameConfig* _gameConfig = nullptr;

 private:
  void PutAway();

  Ref<Rect> tr;
  Ref<Rect> bottomPanel;
};

/// The step whose hint is on offer: the first that is not done, or the last when all are.
int OfferedStep(const HintsProvider& hints, LocName locName, int itemIndex);

}  // namespace game
