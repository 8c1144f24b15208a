/*
 * Keeps the selected language as an index into a fixed table, taken from the saved preference,
 * then the system's code, then entry 0.
 */
#include "engine/text/locale.h"

#include "engine/save/prefs.h"

namespace engine {
namespace {

std::optional<int> IndexOf(std::string_view code) {
  const auto all = Locale::Available();
  const auto found = std::ranges::find(all, code, &LocaleInfo::code);
  return found == all.end() ? std::nullopt : std::optional<int>(found - all.begin());
}

}  // namespace

Locale::Locale(std::string_view systemLanguage)
    : selected(IndexOf(Prefs::GetString(kPreferenceKey)).value_or(IndexOf(systemLanguage).value_or(0))) {}

// The order matters: index 0 is the fallback, and LocalizedString stores its words by these
// indices.
std::span<const LocaleInfo> Locale::Available() {
  static const LocaleInfo all[] = {{"en", "English", "English (en)"}, {"es", "Español", "Spanish (es)"}};
  return all;
}

void Locale::Select(int index) {
  Require(index >= 0 && index < std::ssize(Available()), fmt::format("There is no language number {}", index));
  // Marking the language that is already in use is not a choice: the game goes on following the system.
  if (std::exchange(Get().selected, index) == index) return;
  // The index has already changed here, so what is saved and what listeners get is the new
  // language.
  Prefs::SetString(kPreferenceKey, Selected().code);
  OnChanged().Invoke(Selected());
}

void Locale::Select(std::string_view code) {
  const auto index = IndexOf(code);
  Require(index.has_value(), fmt::format("There is no language \"{}\"", code));
  Select(*index);
}

}  // namespace engine
