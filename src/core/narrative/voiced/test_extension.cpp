/*
 * Waits a moment after the first frame, reveals a fixed coloured text in Default mode and logs
 * when the reveal completes.
 */
#include "core/narrative/voiced/text_reveal.h"

namespace core {

/// Put it in a scene to watch a growing reveal.
class TestExtension : public Behaviour {
 public:
  static void Describe(Type<TestExtension>& type) {
    type.Required("_text", &TestExtension::_text).Field("_text1", &TestExtension::_text1);
  }

  void OnFirstFrame() override { StartRoutine(Demonstrate()); }

 private:
  Routine Demonstrate() {
    co_await Seconds(0.3);
    const auto reveal =
        TextRevealExtensions::ShowText(_text, "<color=red> Hello World!!!</color>", 0.05f, ShowTextMode::Default);
    // The text has 34 characters with its tags, so at 0.05 seconds each the log entry comes after
    // about 1.6 seconds, when this routine has already ended.
    TextRevealActionInitializer::OnComplete(reveal, [] { Log::Info("Completed"); })->Invoke();
    co_await Seconds(0.5);
  }

  Ref<Label> _text;
  Ref<Label> _text1;
};
REGISTER_COMPONENT(TestExtension);

}  // namespace core
