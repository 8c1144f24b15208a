/*
 * Owns the engine's modules and drives them frame by frame. Step advances time, runs the fixed
 * steps, then input, services, behaviours, tweens and routines, and finishes with destruction,
 * scene changes and saving. Draw is separate and may skip a frame that is not due. Pausing and
 * quitting are passed on to the game before the preferences are saved.
 */
#include "engine/app/engine.h"

#include "engine/app/jobs.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/data/settings.h"
#include "engine/draw/camera.h"
#include "engine/draw/compositor.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/save/prefs.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/locale.h"
#include "engine/time/routines.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Each may use those above it.
struct Engine::Modules {
  explicit Modules(const Platform& platform) : platform(platform) {}

  const Platform& platform;

  // Members are built from top to bottom and destroyed in reverse, so their order here is the
  // order of start and shutdown.
  Time time{*platform.calendar};
  Random random{platform.seed};
  Content content{*platform.content};
  Settings settings{platform.settings};
  Screen screen;
  Compositor compositor;

  Jobs jobs{*platform.workers};
  Prefs prefs{*platform.storage};
  Routines routines;
  Tweens tweens;
  Physics physics;

  Input input;
  InterfacePointer interfacePointer;
  Audio audio{platform.audio};

  Locale locale{platform.system->Language()};
  Fonts fonts;

  World world;
  Assets assets;
  Scenes scenes;
};

Engine::Engine(const Platform& platform) : platform(platform), modules(std::make_unique<Modules>(this->platform)) {}

Engine::~Engine() {
  // Winds down while every module still exists, because what is released here may still call on
  // them.
  platform.workers->Drain();
  modules->world.ClearAll();
  modules->routines.Clear();
  modules->tweens.Clear();
}

void Engine::Step(double seconds) {
  Modules& m = *modules;
  m.time.Advance(seconds);
  m.audio.Advance(Time::RealDelta());
  m.jobs.Deliver();
  m.world.RunFirstFrames();

  // Time left over is carried to the next frame. If the fixed step were 0.02 s, a frame of 0.05 s
  // would run two steps and keep 0.01 s.
  for (unstepped += Time::Delta(); unstepped >= Time::kFixedStep; unstepped -= Time::kFixedStep) {
    m.world.ForEachBehaviour([](Behaviour& behaviour) { behaviour.OnFixedStep(); });
    m.physics.Step(Time::kFixedStep);
    m.routines.Resume(Phase::FixedStep);
  }

  m.input.Dispatch();
  World::AppServices().Tick();
  World::SceneServices().Tick();
  m.world.ForEachBehaviour([](Behaviour& behaviour) { behaviour.OnFrame(); });
  m.tweens.Update();
  m.routines.Resume(Phase::Frame);

  // Repeated so that objects created during this frame have their first frame before OnFrameEnd
  // reaches them.
  m.world.RunFirstFrames();
  m.world.ForEachBehaviour([](Behaviour& behaviour) { behaviour.OnFrameEnd(); });
  m.routines.Resume(Phase::FrameEnd);

  // Destruction and scene changes wait until the frame's behaviours and routines have run.
  m.world.DestroyDoomed();
  m.scenes.ChangeIfReady();
  m.prefs.Commit();
  m.audio.Submit();
}

bool Engine::Draw() {
  if (!platform.graphics) return false;
  // While only what moves by itself moves, it is shown at a lower rate, and the changes gather until then; the frame
  // is not even made before it is due.
  if (!Time::IsStirred() && Time::RealNow() - lastDrawnAt < 1 / Time::kCalmFramesPerSecond - 1e-3) return false;
  // Returning here leaves lastDrawnAt alone, so the next call may try again without waiting out
  // the interval.
  if (!Compositor::Compose()) return false;
  lastDrawnAt = Time::RealNow();
  platform.graphics->Draw(Compositor::Latest());
  return true;
}

void Engine::SetPaused(bool isPaused) {
  // A repeated report of the same state ends here, so handlers hear only of changes.
  if (std::exchange(paused, isPaused) == isPaused) return;
  modules->audio.SetSuspended(isPaused);
  modules->world.ForEachBehaviour([&](Behaviour& behaviour) { behaviour.OnAppPause(isPaused); });
  OnAppPause.Invoke(isPaused);
  // Saving comes last, to include what the handlers have just written.
  if (isPaused) Prefs::SaveNow();
}

void Engine::SetFocused(bool hasFocus) {
  modules->world.ForEachBehaviour([&](Behaviour& behaviour) { behaviour.OnAppFocus(hasFocus); });
}

void Engine::Quit() {
  modules->world.ForEachBehaviour([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
  OnAppQuit.Invoke();
  Prefs::SaveNow();
}

}  // namespace engine
