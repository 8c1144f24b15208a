#include "core/narrative/voiced/text_reveal.h"

namespace core {

/// Put it in a scene to watch a growing reveal.
class TestExtension : public Behaviour {
 public:
  static void Describe(Type<TestExtension>& type) {
    type.Required("text", &TestExtension::text).Field("text1", &TestExtension::text1);
  }

  void OnFirstFrame() override { StartRoutine(Demonstrate()); }

 private:
  Routine Demonstrate() {
    co_await Seconds(0.3);
    const auto reveal =
        TextRevealExtensions::ShowText(text, "<color=red> Hello World!!!</color>", 0.05f, ShowTextMode::Default);
    TextRevealActionInitializer::OnComplete(reveal, [] { Log::Info("Completed"); })->Invoke();
    co_await Seconds(0.5);
  }

  Ref<Label> text;
  Ref<Label> text1;
};
REGISTER_COMPONENT(TestExtension);

}  // namespace core
