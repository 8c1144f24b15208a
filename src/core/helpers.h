#pragma once

#include "core/config/names.h"

// What the lower layers need of the game above them. The game binds an implementation of each.

namespace core {

class IDataSaverHelper {
 public:
  virtual ~IDataSaverHelper() = default;
  virtual bool IsBackpackTutorialShown() = 0;
  virtual void SaveBackpackTutorialShown() = 0;
  virtual void SaveResource(int resourceCount, ResourceType type) = 0;
  virtual int LoadResource(ResourceType type, int defaultCount) = 0;
};

class IAdsManagerHelper {
 public:
  virtual ~IAdsManagerHelper() = default;
  virtual bool IsRewardedVideoReady() = 0;
  /// Does nothing unless one is ready. `onCancel` is never called.
  virtual void ShowRewardedVideo(Action onRewarded, Action onCancel) = 0;

  Event<> OnRewardedAdLoaded;
};

class IAnalyticsHelper {
 public:
  virtual ~IAnalyticsHelper() = default;
  virtual void LogClueFound_I(LocName locName, const std::string& itemName) = 0;
  virtual void LogClueActivated_I(LocName locName, const std::string& itemName) = 0;
  virtual void LogMiniGameUIAction_I(const std::string& miniGameName, const std::string& actionName,
                                     LocName locName) = 0;
  virtual void LogPurchase_I(LocName locName, const std::string& value) = 0;
};

class IUI_FXHelper {
 public:
  virtual ~IUI_FXHelper() = default;
  /// Flies coins to the counter, which ends on the real balance. Adding them to that balance is up to the caller.
  virtual void ShowAddResourceEffect(int addedHintsCount, ResourceType resourceType, Action onFxFinished) = 0;
};

class IUIInteractionHelper {
 public:
  virtual ~IUIInteractionHelper() = default;
  virtual void ShowInfoPopupPanel(const std::string& infoText, bool enableCloseButtonAtStart, Action OnClosed) = 0;
  virtual void HideInfoPanel() = 0;
};

}  // namespace core
