/*
 * Runs a bar after the reported progress and holds loads back until it has caught up. Reports only
 * set targetProgress; OnFrame moves the bar and raises the signals that WaitUntilProgressFinishes
 * handed out.
 */
#include "core/loading/loading_screen.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace core {
namespace {

constexpr float kFillPerSecond = 2.5f;

}  // namespace

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
  type.Required("bgImage", &LoadingScreen::bgImage)
      .Required("progressBar", &LoadingScreen::progressBar)
      .Required("defSkinBg", &LoadingScreen::defSkinBg)
      .Field("progressCounter", &LoadingScreen::progressCounter);
}
REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Show() {
  targetProgress = 0;
  progressBar->FillAmount = 0;
  node->SetActive(true);
}

void LoadingScreen::Hide() { node->SetActive(false); }

void LoadingScreen::UpdateView(CharacterSkin) { bgImage->sprite = defSkinBg; }

Signal LoadingScreen::WaitUntilProgressFinishes() {
  const Signal finished;
  // Waiters are released by frames or by disabling, and a screen that is not running may get
  // neither, so the signal is raised at once.
  if (IsRunning()) {
    waiters.push_back(finished);
  } else {
    finished.Raise();
  }
  return finished;
}

void LoadingScreen::Load(Ref<ILoadable> loadable, bool shouldCloseAfterCompleting) {
  loadHost.StartRoutine(RunLoad(loadable, shouldCloseAfterCompleting));
}

void LoadingScreen::OnFrame() {
  float& fill = progressBar->FillAmount;
  // The bar may step past its target, and has to, since only passing it releases the waiters. At
  // 2.5 per second an empty bar fills in 0.4 seconds.
  if (fill <= targetProgress) fill += Time::Delta() * kFillPerSecond;
  if (fill > targetProgress) ReleaseWaiters();
}

void LoadingScreen::ReleaseWaiters() {
  for (const Signal& waiter : waiters) waiter.Raise();
  waiters.clear();
}

Routine LoadingScreen::RunLoad(Ref<ILoadable> loadable, bool shouldClose) {
  Show();
  co_await Seconds(0.3);
  co_await loadable->Load({this, &LoadingScreen::OnProgressChanged}, WaitUntilProgressFinishes());
  node->SetActive(!shouldClose);
}

}  // namespace core
