#include "game/save/data_local_saver.h"

namespace game {
namespace {

/// For testers: writes the saved progress on its object's label whenever it is shown.
class ProgressConsole : public Behaviour {
 public:
  static void Describe(Type<ProgressConsole>& type) { type.Needs<Label>(); }

 private:
  void OnEnabled() override {
    const auto next = static_cast<LocName>(DataLocalSaver::GetActiveLocNameEndToEndIndex());
    node->Get<Label>()->SetText(fmt::format("next: {}\nfound there: {:b}\ntutorial: {}\nrated: {}\nads removed: {}",
                                            EnumName(next), unsigned(DataLocalSaver::GetLocationState(next)),
                                            DataLocalSaver::IsTutorialCompleted(), DataLocalSaver::IsAppRated(),
                                            DataLocalSaver::IsAdsRemoved()));
  }
};
REGISTER_COMPONENT(ProgressConsole);

}  // namespace
}  // namespace game
