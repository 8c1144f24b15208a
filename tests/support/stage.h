#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/scene/world.h"
#include "platform/headless/headless_platform.h"

namespace test {

using namespace engine;

/// A running engine on the headless platform, over the baked content. A logged error fails the test unless the test
/// takes it with `TakeErrors`. It is an object, so that it can own a test's callbacks and host its routines.
class Stage : public testing::Test, public Object {
 public:
  static constexpr double kFrame = 1.0 / 60;

  Stage();
  ~Stage() override;

  /// Builds the first top-level object of a scene file given as text. The others are templates that it may use.
  Ref<Node> Load(const std::string& yaml, Ref<Node> parent = {});
  /// The message of the error that loading it gives.
  std::string LoadError(const std::string& yaml);

  /// The object of that name or path, or its component. Throws when there is none.
  static Ref<Node> Find(std::string_view path);
  template <class T>
  static Ref<T> Find(std::string_view path) {
    const Ref<T> component = Find(path)->Get<T>();
    Require(bool(component), std::string(path) + " lacks the component asked for");
    return component;
  }

  void Step(int frames = 1);
  void Wait(double seconds);
  /// Steps until the condition holds; false when it has not within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  // Real pointer input, at points of the world or on the middle of an object. Each takes the frames that it needs.
  void Press(Vec2 worldPoint);
  void MoveTo(Vec2 worldPoint, double seconds = 0.2);
  void Release();
  void Tap(Vec2 worldPoint);
  void Tap(std::string_view path);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.8);

  /// Saves what the player would see now as a PNG file.
  void Shot(const std::filesystem::path& file) { machine.Shot(file); }

  /// Ends the engine without warning, as a kill would, and starts another on the same machine.
  void Restart();

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  bool WasLogged(std::string_view part) const;

  platform::HeadlessPlatform machine;
  std::unique_ptr<Engine> engine;

 private:
  void PressAt(Vec2 screenPoint);

  std::vector<std::string> errors;
  std::vector<std::string> lines;
  Log::Sink formerSink;
};

}  // namespace test
