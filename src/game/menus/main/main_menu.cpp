/*
 * Runs the main screen and the ways out of it: to the next location, the chapters, the map and the
 * dialogs. On the first frame a player who has not completed the tutorial is sent straight into
 * it. A game started here is followed through the game manager's end event, whose handler removes
 * itself and opens the map, while a failed start brings the menu back with an error. Music and a
 * sliding toast live alongside, both tied to the screen being enabled.
 */
#include "game/menus/main/main_menu.h"

#include "game/dialogs/dialogs_manager.h"
#include "game/menus/chapters/package_menu.h"
#include "game/menus/map/map_menu.h"
#include "game/play/game_manager.h"
#include "game/play/location_starter.h"
#include "game/save/data_local_saver.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

// Passed to both slides of the toast, so that the way out mirrors the way in.
constexpr float kToastOvershoot = 1.35f;

}  // namespace

void MainMenu::Describe(Type<MainMenu>& type) {
  using M = MainMenu;
  type.Inject(&M::Construct).Required("packageMenu", &M::packageMenu).Required("mapMenu", &M::mapMenu);
  type.Required("tutorialManager", &M::tutorialManager);
  type.Required("mainPanel", &M::mainPanel).Required("questPanel", &M::questPanel);
  type.Required("otherGamesPanel", &M::otherGamesPanel).Required("raycaster", &M::raycaster);
  type.Field("googlePlayBtns", &M::googlePlayBtns).Field("appStoreBtns", &M::appStoreBtns);
  type.Field("bgSoundInfo", &M::bgSoundInfo);
  type.Required("toastPanel", &M::toastPanel);
  type.Required("toastTopPos", &M::toastTopPos).Required("toastDownPos", &M::toastDownPos);

  type.Handler("OnContinueButtonClicked", &M::OnContinueButtonClicked)
      .Handler("OnChaptersButtonClicked", &M::OnChaptersButtonClicked)
      .Handler("OnChaptersLockedButtonClicked", &M::OnChaptersLockedButtonClicked)
      .Handler("OnMarketClicked", &M::OnMarketClicked)
      .Handler("OnSettingClicked", &M::OnSettingClicked)
      .Handler("ShowMap", &M::ShowMap)
      .Handler("OpenTessivaPlayGoogle", &M::OpenTessivaPlayGoogle)
      .Handler("OpenTessivaAppStore", &M::OpenTessivaAppStore)
      .Handler("OpenDalvoPlayGoogle", &M::OpenDalvoPlayGoogle)
      .Handler("OpenDalvoAppStore", &M::OpenDalvoAppStore)
      .Handler("OpenQuorrinPlayGoogle", &M::OpenQuorrinPlayGoogle)
      .Handler("OpenQuorrinAppStore", &M::OpenQuorrinAppStore);
}
REGISTER_COMPONENT(MainMenu);

void MainMenu::Construct(AssetFactory& assetFactory, LocationStarter& locationStarter, const GameConfig& gameConfig,
                         SoundManager& soundManager, const GameGeneralTexts& texts) {
  // The pointers taken here are not owned, so what they point to has to outlive the menu.
  _assetFactory = &assetFactory;
  _locationStarter = &locationStarter;
  _gameConfig = &gameConfig;
  _soundManager = soundManager;
  _texts = &texts;
}

void MainMenu::OnFirstFrame() {
  Show(true);
  packageMenu->Hide();
  for (const Ref<Node>& button : googlePlayBtns) button->SetActive(true);
  for (const Ref<Node>& button : appStoreBtns) button->SetActive(false);
  Log::Info("TUT__ MainMenu start");
  if (DataLocalSaver::IsTutorialCompleted()) return;

  // Reached only while the tutorial is still to be completed: the menu makes way for the loading
  // screen, and `OnTutorialLoaded` carries on from there.
  Hide();
  Log::Info("TUT__ MainMenu 111");
  _assetFactory->LoadAssetWithLoadingScreen<location::Location>(EnumName(LocName::Tutorial),
                                                                {this, &MainMenu::OnTutorialLoaded});
}

void MainMenu::OnTutorialLoaded(Ref<location::Location> location, const std::string& error) {
  // Null means that loading failed. The details go to the log, the player gets the general text,
  // and `OnFailedToStart` shows the menu that was hidden for the load.
  if (!location) {
    Log::Error("The tutorial failed to load: {}", error);
    OnFailedToStart(_texts->locationLoadingErrorText.Get());
    return;
  }
  Log::Info("TUT__ MainMenu 222");
  GameManager::shared->StartGame(GamePartType::Part_1, location);
  GameManager::shared->OnGameEndedEvent.Add(this, &MainMenu::OnTutorialLocationEnded);
  tutorialManager->StartTutorial(location);
}

void MainMenu::OnTutorialLocationEnded(GamePartType partType) {
  // The handler is added for each game, so it has to go at the end of that game, or it would also
  // answer the end of a later one.
  GameManager::shared->OnGameEndedEvent.Remove(this);
  Hide();
  mapMenu->ShowMap(partType, false);
}

void MainMenu::Show(bool activateMainPanel) {
  // The main and quest panels are opposites: true shows the first, false the second. The panel of
  // other games is closed either way.
  mainPanel->SetActive(activateMainPanel);
  questPanel->SetActive(!activateMainPanel);
  otherGamesPanel->SetActive(false);
  node->SetActive(true);
}

void MainMenu::ShowOtherGamesPanel() {
  otherGamesPanel->SetActive(true);
  mainPanel->SetActive(false);
}

void MainMenu::OnContinueButtonClicked() {
  const auto next = static_cast<LocName>(DataLocalSaver::GetActiveLocNameEndToEndIndexNoQuest());
  // Compared in the enum's order. If the last available location were number 10, then 11 would
  // lead to the chapters, while 10 would still start unless it lies past the last one that is not
  // a quest.
  if (next > _gameConfig->GetLastLocNameNonQuest() || next > _gameConfig->lastAvailableLoc) {
    OnChaptersButtonClicked();
    return;
  }
  Hide();
  // Copies `next`, since the callback may run after this method has returned.
  const auto started = [=, this](Ref<location::Location> location) {
    GameManager::shared->OnGameEndedEvent.Add(this, &MainMenu::OnGameEnded);
    if (next == LocName::Tutorial) tutorialManager->StartTutorial(location);
  };
  _locationStarter->StartLocation(next, {this, started}, {this, &MainMenu::OnFailedToStart});
}

void MainMenu::OnGameEnded(GamePartType partType) {
  GameManager::shared->OnGameEndedEvent.Remove(this);
  mapMenu->ShowMap(partType, true);
}

void MainMenu::OnFailedToStart(const std::string& message) {
  Show(true);
  DialogsManager::ShowErrorDialog(message);
}

void MainMenu::OnChaptersButtonClicked() {
  Hide();
  packageMenu->Show();
}

void MainMenu::ShowMap(GamePartType partType) {
  Hide();
  const auto back = [this] {
    Log::Info("Show menu");
    // False brings up the quest panel, so that the way back from this map ends there and not on
    // the main panel.
    Show(false);
  };
  mapMenu->ShowMap(partType, {this, back}, true);
}

void MainMenu::OnMarketClicked() {
  // They stay off until the dialog's callback turns them on again.
  EnableUIButtons(false);
  DialogsManager::ShowMarketDialog({this, [this] { EnableUIButtons(true); }});
}

void MainMenu::OnSettingClicked() {
  EnableUIButtons(false);
  DialogsManager::ShowSettingDialog({this, [this](auto) { EnableUIButtons(true); }});
}

// The music belongs to this screen alone: the chapters and the map are quiet.
void MainMenu::OnEnabled() {
  // A toast that was cut short when the screen was left would otherwise still be there on return.
  toastPanel->node->SetActive(false);
  bgAudio = SoundManager::PlayMusic(bgSoundInfo);
  _soundManager->OnMusicStateChanged.Add(this, &MainMenu::OnMusicStateChanged);
}

void MainMenu::OnDisabled() {
  // Empties the member as it stops the music, so that no stopped sound is left in it.
  std::exchange(bgAudio, {}).Stop();
  // The manager may be gone before this screen is disabled.
  if (_soundManager) _soundManager->OnMusicStateChanged.Remove(this);
}

void MainMenu::OnMusicStateChanged(bool isOn) {
  // There may be no sound yet, so playing is tried again; if there is still none, there is no
  // volume to set.
  if (!bgAudio) bgAudio = SoundManager::PlayMusic(bgSoundInfo);
  if (!bgAudio) return;
  // Off silences the music without stopping it, and on restores the volume from `bgSoundInfo`.
  bgAudio.SetVolume(isOn ? bgSoundInfo.volume : 0);
}

void MainMenu::OnChaptersLockedButtonClicked() {
  // A new tap starts the toast over. Left running, the earlier routine would reach its `HideToast`
  // and cut the new toast short.
  toastCoroutine.Stop();
  toastCoroutine = StartRoutine(ShowToast());
}

Routine MainMenu::ShowToast() {
  // A tap during the slide out finds this still true; left so, the next `HideToast` would return
  // without hiding anything.
  isHiding = false;
  toastPanel->node->SetActive(true);
  // Ends a slide that is still under way, so that two of them do not move the panel at once.
  tween::Kill(toastPanel);
  toastPanel->SetAnchoredY(toastTopPos);
  co_await tween::AnchoredMoveY(toastPanel, toastDownPos, showDur).Ease(Ease::OutBack, kToastOvershoot);
  co_await Seconds(waitDurDur);
  HideToast();
}

void MainMenu::HideToast() {
  // Ends a toast that is still sliding in or waiting. `ShowToast` calls this as its last step, so
  // nothing of it is lost.
  toastCoroutine.Stop();
  // A second call during the slide out changes nothing, so the slide is not begun again.
  if (std::exchange(isHiding, true)) return;
  tween::Kill(toastPanel);
  // The panel is switched off only when the slide has finished, or it would vanish before it had
  // moved.
  tween::AnchoredMoveY(toastPanel, toastTopPos, showDur).Ease(Ease::InBack, kToastOvershoot).OnComplete(this, [this] {
    isHiding = false;
    toastPanel->node->SetActive(false);
  });
}

}  // namespace game
