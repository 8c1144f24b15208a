// What a quiet screen costs: the game's CPU time in a real window with nobody touching it, against a bare loop that
// draws one full-window picture and one moving dot in the same window.

#include <time.h>

#include <map>
#include <thread>

#include "bench.h"
#include "engine/draw/compositor.h"
#include "game/save/data_local_saver.h"
#include "platform/desktop/thread_pool.h"
#include "platform/gl/gl_graphics.h"
#include "platform/gl/gl_window.h"
#include "platform/gl/kept_window.h"
#include "playtest/eyes.h"
#include "playtest/walkthrough.h"
#include "surveyor.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 1080;
constexpr double kSettlingSeconds = 3;
constexpr double kMeasuredSeconds = 10;
// About 16.7 ms, in the clock's own ticks so that it can be added to its time points.
constexpr auto kPeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

double ProcessSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The CPU time of all threads over the wall time, while `frame` runs at 60 frames a second.
template <class Frame>
double Cores(double seconds, Frame&& frame) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  // Five seconds of CPU time within ten of wall time give 0.5, and several busy threads can bring
  // the result above 1.
  const double cpuStart = ProcessSeconds();
  for (Clock::time_point due = start; Clock::now() < end;) {
    frame();
    // A late frame moves the schedule on, and lost frames are not made up for. If the first one
    // takes 40 ms, the next is due at 40 ms, not at 16.7, and the one after it at 56.7 ms or
    // later.
    due = std::max(due + kPeriod, Clock::now());
    std::this_thread::sleep_until(due);
  }
  // Divides by the time that really passed, since the last frame may run beyond `end`.
  return (ProcessSeconds() - cpuStart) / std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr std::string_view kTitle = "MainMenu";

/// The game in a real window of 540 x 1080, which it draws into only on the places to be measured. Elsewhere frames
/// come at once, as in the other measurements.
class WindowedDevice : public playtest::Device, AudioOutput {
 public:
  explicit WindowedDevice(std::set<std::string> places)
      : Device({}), window(platform::GlWindow::Fixed("", kWidth, kHeight)), places(std::move(places)) {
    graphics.SetWindowKeepsPicture(window.KeepsPicture());
  }
  // Has to happen here: the window, the graphics and the workers that the ports point to are gone
  // by the time the base class's destructor runs.
  ~WindowedDevice() override { Kill(); }

  platform::GlWindow& Window() { return window; }
  // By place. An entry also tells `Linger` that the place is done, so a second visit does not
  // measure it again.
  std::map<std::string, double> cores;

  /// Starts the game again, as for a player who is past the tutorial, and measures the title once it can be touched.
  void MeasureTitle() {
    // This first launch is there for the saves below, and the second one starts from what they
    // stored.
    Launch();
    game::DataLocalSaver::SaveTutorialCompleted();
    game::DataLocalSaver::SaveLocationCompleted(core::LocName::Tutorial, true);
    Step();
    Launch();
    playtest::Player player(*this);
    // Lines that `Learn` turns down are dropped here, not performed, so the boot walkthrough does
    // not lead away from the title.
    for (const playtest::Line& line : playtest::ReadWalkthrough(BOOT_FILE)) player.Learn(line);
    player.Await([] { return playtest::TouchPoint(playtest::Look("MainMenu/continue")).has_value(); },
                 [] { return "The title does not come"; });
    // `Linger` turns down places that are not in the set, and the survey's choice need not include
    // the title.
    places.insert(std::string(kTitle));
    Linger(std::string(kTitle));
  }

 private:
  // Keeps the base device's ports except for three, which point into this object and so must not
  // outlive it.
  Platform Ports() override {
    Platform ports = Device::Ports();
    ports.workers = &workers;
    ports.graphics = &graphics;
    ports.audio = this;
    return ports;
  }

  bool Start(Fill fill) override { return mix = std::move(fill), true; }
  void Stop() override { mix = nullptr; }

  void RunFrame(Engine& engine, double seconds) override {
    SDL_PumpEvents();
    engine.Step(seconds);
    // Two values for each moment of sound. The product is cut to a whole number before it is
    // doubled, so the size stays even.
    samples.resize(2 * static_cast<size_t>(seconds * kSampleRate));
    // Empty before `Start` and after `Stop`.
    if (mix) mix(samples);
    // Unmeasured frames come without a pause, so the workers are drained between them. Measured
    // ones leave the workers running alongside, as in real play.
    if (!isDrawing) return workers.Drain();
    // A frame in which nothing was drawn is not presented either, and that saving is part of what
    // is measured.
    if (engine.Draw()) window.Present();
  }

  bool Linger(const std::string& place) override {
    // False means that the place was not lingered at, because it is not wanted or already has its
    // figure.
    if (!places.contains(place) || cores.contains(place)) return false;
    isDrawing = true;
    // The frames before this one were not drawn, so the window still shows an older picture.
    Compositor::Invalidate();
    const auto realFrame = [&] { Step(); };
    // The result is dropped: this only lets the work of arriving die down before the measured
    // stretch.
    Cores(kSettlingSeconds, realFrame);
    cores[place] = Cores(kMeasuredSeconds, realFrame);
    isDrawing = false;
    return true;
  }

  // Declared before the graphics, so that it is created earlier and destroyed later than they are.
  platform::GlWindow window;
  platform::KeptWindow graphics;
  platform::ThreadPool workers;
  std::set<std::string> places;
  Fill mix;
  std::vector<float> samples;
  bool isDrawing = false;
};

/// One picture that fills the window and a dot that goes round, each frame, as directly as OpenGL allows.
class BareLoop {
 public:
  BareLoop() : program(platform::BuildProgram(kVertexSource, kFragmentSource)) {
    std::vector<uint8_t> texels(4 * kWidth * kHeight);
    // The cast wraps the ramp into a byte: index 10 gives 23, and index 110 gives 256, which
    // becomes 0.
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i * 7 / 3);
    // Each fourth byte is alpha, and the picture has to be opaque.
    for (size_t i = 3; i < texels.size(); i += 4) texels[i] = 255;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
  }

  void Frame() {
    constexpr float kDot = 8;
    // One radian in 60 frames, so the dot needs about 377 frames, or 6.3 seconds, to go round.
    const float turn = static_cast<float>(++frames) / 60;
    const Vec2 dot = Vec2(kWidth / 2.0f, kHeight / 2.0f) + 200.0f * Vec2(std::cos(turn), std::sin(turn));
    // Twelve vertices of x, y, u and v: two triangles for the picture, then two for the dot. At y
    // = 0, the bottom edge, v is 1, so the first row of texels ends up at the top.
    const float quads[] = {0,
                           0,
                           0,
                           1,
                           kWidth,
                           0,
                           1,
                           1,
                           kWidth,
                           kHeight,
                           1,
                           0,
                           0,
                           0,
                           0,
                           1,
                           kWidth,
                           kHeight,
                           1,
                           0,
                           0,
                           kHeight,
                           0,
                           0,
                           dot.x,
                           dot.y,
                           -1,
                           -1,
                           dot.x + kDot,
                           dot.y,
                           -1,
                           -1,
                           dot.x + kDot,
                           dot.y + kDot,
                           -1,
                           -1,
                           dot.x,
                           dot.y,
                           -1,
                           -1,
                           dot.x + kDot,
                           dot.y + kDot,
                           -1,
                           -1,
                           dot.x,
                           dot.y + kDot,
                           -1,
                           -1};
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    // Picture and dot both have an alpha of 1, so the source replaces what is there, though
    // blending is on.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Fresh storage each frame, so that the upload need not wait for a draw that still reads the
    // old vertices.
    glBufferData(GL_ARRAY_BUFFER, sizeof quads, quads, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 12);
  }

 private:
  // The divisors are half of `kWidth` and `kHeight` and must change with them: x = 540 gives 540 /
  // 270 - 1 = 1, the right edge. The version line has to open the string.
  static constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 positionAndUv;
out vec2 uv;
void main() {
  gl_Position = vec4(positionAndUv.xy / vec2(270.0, 540.0) - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
})";
  // The dot's uv is below the picture's, and it is white.
  static constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
out vec4 result;
void main() { result = uv.x < 0.0 ? vec4(1.0) : texture(page, uv); })";

  GLuint program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0;
  int frames = 0;
};

}  // namespace

// Plays the story twice: a surveyor picks the places, and then the windowed device measures them.
// The bare loop runs last, in that device's window.
MEASUREMENT(idle) {
  Require(std::getenv("DISPLAY") != nullptr, "The idle measurement needs a display, such as a virtual frame buffer");
  // Drawing then runs on the CPU and shows up in the process's time. It must be set before the
  // window brings up OpenGL.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);

  std::set<std::string> places;
  double overdraw = 0;
  {
    // Lives only in this block, so its game is gone before the windowed one starts.
    Surveyor surveyor;
    playtest::Walkthrough(surveyor).Play(playtest::ReadWalkthrough(STORY_FILE));
    places = surveyor.Busiest();
    const auto [most, where] = surveyor.MostOverdraw();
    overdraw = most;
    fmt::print(stderr, "  the most overdraw is at {}\n", where);
  }

  WindowedDevice device(places);
  playtest::Walkthrough(device).Play(playtest::ReadWalkthrough(STORY_FILE));
  device.MeasureTitle();
  double most = 0;
  for (const auto& [place, cores] : device.cores) {
    fmt::print(stderr, "  {} {:.2f}\n", place, cores);
    most = std::max(most, cores);
  }
  // One more for the title: five surveyed places must leave six figures.
  Require(device.cores.size() == places.size() + 1, "Some of the places to be measured were never reached");

  // Its constructor makes OpenGL objects, so the device's window has to exist by now.
  BareLoop bare;
  const double bareCores = Cores(kMeasuredSeconds, [&] {
    SDL_PumpEvents();
    bare.Frame();
    device.Window().Present();
  });

  Report("idle_cores", most);
  Report("idle_bare_cores", bareCores);
  Report("overdraw_max", overdraw);
}

}  // namespace bench
