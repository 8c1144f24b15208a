#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "core/sound/sound_info.h"
#include "game/dialogs/do_you_want_to_quit_dialog.h"
#include "game/hints/hints_controller.h"
#include "game/hud/ui_icon_last_item.h"
#include "game/hud/ui_item_icon.h"
#include "game/market/special_offers_system.h"

namespace game {

/// The interface round a location: above it the coins and the buttons, below it the row of things to find.
/// It is active for the length of a play.
class UIGamePlay : public Behaviour, public ISpecialOfferListener {
 public:
  static constexpr float STARTING_SCROLL_ITEM_DURATION = 2;

  static void Describe(Type<UIGamePlay>& type);
  void Construct(ResourceManager& resourceManager, GameConfig& gameConfig);

  // ---- A play, in order

  void ShowDarkStartCover(bool show) { darkStartCover->node->SetActive(show); }
  /// Builds the row for a location whose hidden objects are initialized.
  void Init(Ref<location::Location> location);
  /// Runs the row past the player's eyes, from its end to its start.
  void ShowScrollingAllTheElements();
  /// Sweeps the row away and raises the clue's note. Nothing can be touched until `showingCompleted`.
  void ShowItemForClue(Action showingCompleted) { StartRoutine(RevealClue(std::move(showingCompleted))); }
  /// Leaves nothing of the play behind.
  void ResetUIItemsState();

  // ---- The row

  void NavigateToItem(int itemIndex);
  void NavigateToItemAnimated(int itemIndex, float duration, Ease ease, Action finishCallback = {});
  /// Enlarges one picture and darkens the others.
  void HighlightItemForTutorial(int itemIndex);
  void ResetTutorialHighlight(int itemIndex);
  /// Both ends included.
  void ShowItems(int startIndex, int endIndex, bool show);

  // ---- The buttons

  /// The market's and the settings'.
  void EnableUIButtons(bool enable);
  void EnableCanvasInteraction(bool enable) { interactionBlockerPanel->SetActive(!enable); }
  void BackClicked();
  void SettingsClicked();
  void OpenMarket();

  // ---- For debugging

  void OnCompleteClueClicked();
  Routine OnCollectFindablesClicked();

  /// The slots of the row. There is always one more than a location needs, which stands for the clue.
  std::vector<Ref<UIItemIcon>> uiItems;
  Ref<UIIconLastItem> lastItem;
  Ref<HintsController> hintsController;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;

  // Offers are not shown during a play.
  void OnActivated(MarketName) override {}
  void OnTimeTicked(int) override {}
  void OnFinished() override {}

  void OnResourceCountChanged(int amount, ResourceType type);
  void ShowCoins(int count);
  void OnQuitAnswered(bool quit);

  void OnItemClicked(Ref<IUIItemClickable> item);
  void OnPanelClosedEvent(Ref<IUIItemClickable> item);
  void OnItemFound(Ref<location::Findable> findable, bool isFirstFound);
  void Deselect();
  void UpdateDarkOverlays();
  float ScrollValueOf(int itemIndex) const;
  Sprite HandSprite() const;

  Routine RevealClue(Action showingCompleted);
  void SweepRowAway();

  Ref<DoYouWantToQuitDialog> doYouWantToQuitDialog;
  Ref<Label> coinsCountText;
  Ref<Button> marketButton, settingsButton;
  Ref<Node> coinsPanel;
  Ref<Image> darkStartCover;
  Ref<Node> interactionBlockerPanel;
  Ref<Scrollbar> bar;
  Ref<Rect> bottomPanel;
  /// The hand that sweeps the row away, and the degrees between which it turns.
  Ref<Rect> handCircling;
  Ref<Image> handCirclingSR;
  float handStartRotation = 0;
  float handEndRotation = 0;
  Ref<Rig> papersSkAnim;
  SoundInfo clueSound;

  Ref<IUIItemClickable> _selectedItem;
  Ref<location::Location> _location;
  Ref<ResourceManager> _resourceManager;
  GameConfig* _gameConfig = nullptr;
  Tween navigatingTween;
};

}  // namespace game
