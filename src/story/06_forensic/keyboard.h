#pragma once

#include "location/gestures/click_catcher.h"

namespace story::forensic {

using namespace location;

/// The lab computer's keys. Each key gives the character of its place in the key map.
class Keyboard : public Behaviour {
 public:
  static constexpr std::string_view defaut_keys_maps = "qwertyuiopasdfghjkl7zxcvbnm89123 0456.";

  static void Describe(Type<Keyboard>& type);

  void BackspaceClicked();
  void KeyClicked(int index);

  /// In the order of the key map.
  std::vector<Ref<ClickCatcher>> keys;
  SoundInfo clickSound;

  Event<char> OnCharClicked;
  Event<> OnBackClicked;

 protected:
  /// A keyboard of another layout gives its own.
  virtual std::string_view KeyboarMap() const { return defaut_keys_maps; }

 private:
  void CheckSetUp() const;
  void OnFirstFrame() override;
};

}  // namespace story::forensic
