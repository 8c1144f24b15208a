#pragma once

#include "core/config/names.h"
#include "core/loading/loadable.h"
#include "core/loading/progress_bar_widget.h"

namespace engine {
class Label;
}

namespace core {

/// A picture over everything, with a bar that runs after the progress reported.
class LoadingScreen : public Behaviour {
 public:
  static void Describe(Type<LoadingScreen>& type);

  /// With an empty bar.
  void Show();
  void Hide();
  void SetLoadingProgress(float progress) { targetProgress = progress; }
  void UpdateView(CharacterSkin skin);

  /// Raised in the first frame from now in which the bar has passed the progress reported, or when the screen is
  /// hidden.
  Signal WaitUntilProgressFinishes();
  /// Shows the screen for as long as `loadable` takes.
  void Load(Ref<ILoadable> loadable, bool shouldCloseAfterCompleting);

  void OnFrame() override;

  Ref<ProgressBarWidget> progressBar;

 private:
  void OnDisabled() override { ReleaseWaiters(); }
  void OnProgressChanged(float progress) { targetProgress = progress; }
  void ReleaseWaiters();
  Routine RunLoad(Ref<ILoadable> loadable, bool shouldClose);

  Ref<Image> bgImage;
  Ref<Label> progressCounter;
  Sprite defSkinBg;
  float targetProgress = 0;
  std::vector<Signal> waiters;
  Object loadHost;  ///< Keeps a load going when someone else hides the screen.
};

}  // namespace core
