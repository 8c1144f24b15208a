#pragma once

#include "core/config/game_config.h"
#include "core/loading/asset_factory.h"
#include "core/sound/sound_manager.h"
#include "game/game_base.h"
#include "game/social/social_network_manager.h"

namespace location {
class Location;
}

namespace game {

class LocationStarter;
class MapMenu;
class PackageMenu;
class TutorialManager;
struct GameGeneralTexts;

/// The title screen, with its music while it is up. Until the tutorial is completed it gives way to that at once.
/// Whatever fails to start from here leaves the player here, with the reason.
class MainMenu : public Behaviour {
 public:
  static constexpr const char* IS_QUEST_SHOWN_TAG = "quest_shown_tag_";
  static constexpr const char* IS_QUEST_MENU_AVAILABLE = "quest_menu_available_tag";

  static void Describe(Type<MainMenu>& type);
  void Construct(AssetFactory& assetFactory, LocationStarter& locationStarter, const GameConfig& gameConfig,
                 SoundManager& soundManager, const GameGeneralTexts& texts);

  /// Empty while the menu is hidden, and while the music is switched off.
  AudioHandle Music() const { return bgAudio; }

  /// With the main buttons, or else with the quests.
  void Show(bool activateMainPanel);
  void Hide() { node->SetActive(false); }
  void ShowOtherGamesPanel();
  void EnableUIButtons(bool enable) { raycaster->interactable = enable; }

  /// Starts the story's next location, or shows the chapters when there is none.
  void OnContinueButtonClicked();
  void OnChaptersButtonClicked();
  void OnChaptersLockedButtonClicked();
  void OnMarketClicked();
  void OnSettingClicked();
  /// Back from that map leads to the quests.
  void ShowMap(GamePartType partType);
  void HideToast();

  void OpenTessivaPlayGoogle() { SocialNetworkManager::OpenUrl(_gameConfig->GooglePlay_TESSIVA_StoreLink); }
  void OpenTessivaAppStore() { SocialNetworkManager::OpenUrl(_gameConfig->AppStore_TESSIVA_Link); }
  void OpenDalvoPlayGoogle() { SocialNetworkManager::OpenUrl(_gameConfig->GooglePlay_DALVO_StoreLink); }
  void OpenDalvoAppStore() { SocialNetworkManager::OpenUrl(_gameConfig->AppStore_DALVO_Link); }
  void OpenQuorrinPlayGoogle() { SocialNetworkManager::OpenUrl(_gameConfig->GooglePlay_QUORRIN_StoreLink); }
  void OpenQuorrinAppStore() { SocialNetworkManager::OpenUrl(_gameConfig->AppStore_QUORRIN_Link); }

 private:
  /// Seconds that the toast slides, and that it stays.
  static constexpr float showDur = 0.7f;
  static constexpr float waitDurDur = 2.5f;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnMusicStateChanged(bool isOn);

  void OnTutorialLoaded(Ref<location::Location> location, const std::string& error);
  void OnTutorialLocationEnded(GamePartType partType);
  void OnGameEnded(GamePartType partType);
  void OnFailedToStart(const std::string& message);
  Routine ShowToast();

  Ref<PackageMenu> packageMenu;
  Ref<Node> mainPanel;
  Ref<Node> otherGamesPanel;
  std::vector<Ref<Node>> googlePlayBtns, appStoreBtns;
  Ref<Node> questPanel;
  Ref<MapMenu> mapMenu;
  Ref<TutorialManager> tutorialManager;
  Ref<Group> raycaster;
  SoundInfo bgSoundInfo;
  Ref<Rect> toastPanel;
  /// The toast's anchored y, out of sight and in view.
  float toastTopPos = 0, toastDownPos = 0;

  AssetFactory* _assetFactory = nullptr;
  LocationStarter* _locationStarter = nullptr;
  const GameConfig* _gameConfig = nullptr;
  Ref<SoundManager> _soundManager;
  const GameGeneralTexts* _texts = nullptr;

  AudioHandle bgAudio;
  RoutineHandle toastCoroutine;
  bool isHiding = false;
};

}  // namespace game
