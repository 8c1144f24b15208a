/*
 * Opens real windows on a private X server. One test lets a routine inside the game act as the
 * player: it sends input with xdotool, waits for the engine to notice, and goes on to the next
 * step until it ends the process's run with a signal. The other draws frames straight to a window
 * and reads pixels back to see which parts were kept.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/instantiate.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/waits.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/gl/kept_window.h"

namespace platform {
namespace {

using namespace engine;

/// An X server of the test's own, named by DISPLAY for as long as it lives.
class VirtualDisplay {
 public:
  // Xvfb picks a free display and writes its number to the pipe once it is ready, so reading that
  // number is also the wait for the server. An answer of "42" and a line break gives ":42".
  VirtualDisplay() {
    int ends[2];
    Require(pipe(ends) == 0, "No pipe");
    const std::string readyEnd = std::to_string(ends[1]);
    if ((server = fork()) == 0) {
      // Should the test die without running the destructor, the kernel ends the server too.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execlp("Xvfb", "Xvfb", "-displayfd", readyEnd.c_str(), "-screen", "0", "1000x800x24", "-noreset", nullptr);
      // Reached only if Xvfb could not be run. It skips the exit handlers inherited from the test.
      _exit(127);
    }
    // While this copy of the writing end is open, the read below would never see the end of the
    // pipe, and a server that failed to start would hang the test.
    close(ends[1]);
    std::string name = ":";
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) name += c;
    close(ends[0]);
    Require(name != ":", "Xvfb did not start");
    setenv("DISPLAY", name.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
  }

  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    kill(server, SIGTERM);
    // Collects the ended server, which would otherwise remain as a zombie.
    waitpid(server, nullptr, 0);
  }

 private:
  pid_t server = 0;
};

/// Runs a command in which WINDOW stands for the game's window.
void OnWindow(std::string command) {
  // The pattern must match the title given to DesktopPlatform below.
  command = "WINDOW=$(xdotool search --name '^Window test$' | head -1); " + command;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

/// Follows the pointer while it is held, and plays the part of the player.
class Card : public Behaviour {
 public:
  static void Describe(Type<Card>&) {}

  void OnPointerHeld() override { node->SetPosition(Input::PointerInWorld()); }
  void OnPointerUp() override { events += "released "; }
  void OnAppPause(bool isPaused) override {
    events += isPaused ? "paused " : "resumed ";
    // Play is only waiting for the resume at this point, so the pause itself brings the window
    // back.
    if (isPaused) OnWindow("xdotool windowmap $WINDOW");
  }
  void OnAppQuit() override { events += "quit"; }

  // Input reaches the game some frames after it is sent, so each step waits for its effect before
  // the next is made.
  Routine Play() {
    co_await NextFrame();
    EXPECT_EQ(Screen::WindowSize(), Vec2(368, 736)) << "It must fit the desktop";
    OnWindow("xdotool windowsize $WINDOW 600 520");
    co_await Until([] { return Screen::WindowSize() == Vec2(600, 520); });

    // Now 20 pixels are a unit, and the origin is at 300, 260.
    OnWindow("xdotool mousemove --window $WINDOW 300 130 mousedown 1");
    co_await Until([] { return Input::IsPointerDown(); });
    OnWindow("xdotool mousemove --window $WINDOW 360 360");
    // Pixel (360, 360) is 60 right of the origin and 100 below it: 60 / 20 = 3 and -100 / 20 = -5.
    co_await Until([this] { return glm::distance(Vec2(node->Position()), Vec2(3, -5)) < 0.1f; });
    // Keys go to the window that has the focus, so it is given before the key is pressed.
    OnWindow("xdotool mouseup 1 windowfocus $WINDOW keydown Left");
    co_await Until([] { return Input::IsKeyDown(Key::Left) && !Input::IsPointerDown(); });

    OnWindow("xdotool keyup Left windowunmap $WINDOW");
    co_await Until([this] { return events.ends_with("resumed "); });
    // Termination must reach the card as an ordinary quit, which adds the last word to events.
    raise(SIGTERM);
  }

  // Ends the run if Play waits for something that never comes. Counted in real seconds, so it does
  // not depend on game time.
  Routine GiveUpLater() {
    co_await RealSeconds(60);
    ADD_FAILURE() << "The window stopped answering after: " << events;
    Engine::GetSystem().Quit();
  }

  std::string events;
};

TEST(Window, AnswersARealPointerKeysResizingHidingAndTermination) {
  const VirtualDisplay display;
  const std::filesystem::path folder = testing::TempDir() + fmt::format("dalvo-window-{}", getpid());
  {
    // The inner block destroys the engine, then the platform whose ports it uses, before the log
    // is read.
    DesktopPlatform desktop({.dataDir = folder}, "Window test");
    Engine engine(desktop.Ports());
    const Ref<Card> card = Instantiate(Template::Named("WindowTestScene"))->Find("card")->Add<Card>();
    card->StartRoutine(card->GiveUpLater());
    card->StartRoutine(card->Play());
    desktop.Run(engine);
    EXPECT_EQ(card->events, "released paused resumed quit");
  }
  const std::string log = ReadWholeFile(folder / "dalvo.log").value_or("");
  EXPECT_NE(log.find(DesktopPlatform::kFirstPictureLine), std::string::npos);
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  std::filesystem::remove_all(folder);
}

/// A frame of nothing but its background, changed only within `damage`.
Frame Backdrop(Color color, std::vector<Box> damage) {
  Frame frame;
  frame.window = Vec2(64);
  frame.viewport = {Vec2(0), Vec2(64)};
  frame.background = color;
  frame.damage = std::move(damage);
  return frame;
}

/// The window's colour at a pixel. The boxes above lie as well one way up as the other.
glm::u8vec4 PixelAt(int x, int y) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glm::u8vec4 pixel{0};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

TEST(Window, ThatKeepsItsPictureIsDrawnOnlyWhereAFrameChanged) {
  const VirtualDisplay display;
  GlWindow window = GlWindow::Fixed("Kept", 64, 64);
  ASSERT_TRUE(window.KeepsPicture()) << "A window through EGL on this display can keep its picture";
  KeptWindow graphics;
  graphics.SetWindowKeepsPicture(true);

  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  // Its first frame is drawn whole, whatever its damage says.
  graphics.Draw(Backdrop(red, {{Vec2(0), Vec2(8)}}));
  window.Present();
  // The box spans 24 to 40 of 64 rows, which is the same span counted from either edge.
  graphics.Draw(Backdrop(blue, {{Vec2(16, 24), Vec2(32, 40)}}));
  window.Present();
  graphics.Draw(Backdrop(green, {{Vec2(40, 24), Vec2(56, 40)}}));
  window.Present();

  // Read after the last Present, so the colours are there only if the window kept its picture.
  EXPECT_EQ(PixelAt(4, 60), glm::u8vec4(255, 0, 0, 255)) << "Never damaged since the first frame";
  EXPECT_EQ(PixelAt(20, 32), glm::u8vec4(0, 0, 255, 255)) << "Kept over a later frame";
  EXPECT_EQ(PixelAt(48, 32), glm::u8vec4(0, 255, 0, 255));
  GLint bound = -1;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, 0) << "It draws straight into the window, with no picture of its own to copy";
}

}  // namespace
}  // namespace platform
