#pragma once

#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/base/module.h"
#include "engine/time/waits.h"

namespace engine {

struct LocaleInfo {
  std::string code;         ///< "es"
  std::string nativeName;   ///< "Español"
  std::string displayName;  ///< "Spanish (es)"
};

/// The language of the game. Until the player chooses one it is the system's, or else the first.
class Locale : public Module<Locale> {
 public:
  static constexpr const char* kPreferenceKey = "selected_locale_key";

  explicit Locale(std::string_view systemLanguage);

  /// Every text has each of these. Needs no running engine.
  static std::span<const LocaleInfo> Available();

  static const LocaleInfo& Selected() { return Available()[Get().selected]; }
  static int SelectedIndex() { return Get().selected; }
  /// The choice is remembered. One that is not available throws.
  static void Select(int index);
  static void Select(std::string_view code);

  /// Raised only when the language really changes. Labels follow without it.
  static Event<const LocaleInfo&>& OnChanged() { return Get().onChanged; }

  /// `co_await` this before the first text is shown. Texts are read with what uses them, so it takes one frame.
  static NextFrame Initialization() { return {}; }

 private:
  int selected = 0;
  Event<const LocaleInfo&> onChanged;
};

}  // namespace engine
