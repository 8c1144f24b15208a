/*
 * Reads localized lines from data and turns them into narratives, which carry plain text and, if
 * the line is to be voiced, its sound.
 */
#include "core/narrative/location_text.h"

#include "core/sound/sound_manager.h"
#include "engine/content/content.h"

namespace core {

// Assigning a whole new object also puts useKeysList and showHints back to their defaults.
void Read(Loader&, const Data& data, LocationText& text) { text = LocationText(LocalizedString(data)); }

void Read(Loader&, const Data& data, std::vector<LocationText>& texts) {
  texts.clear();
  if (data.IsScalar() && data.Text() == "none") return;
  // A scalar other than "none" names a list kept among the text content; anything else is taken as
  // the list itself.
  const Data lines = data.IsScalar() ? Content::Definition(Content::Named(ContentKind::Text, data)) : data;
  for (const Data& line : lines.Items()) texts.emplace_back(LocalizedString(line));
}

std::string LocationTextExtensions::Value(const LocalizedString& text) {
  return IsAvailable(text) ? text.Get() : "Achtung! LocalizedString is null or have no translations";
}

Narrative LocationTextExtensions::ConvertToNarrative(const LocationText& text) {
  // Voice-over is decided at this moment, so a narrative converted earlier keeps its choice if the
  // player changes the setting. Without a sound manager the line is typed.
  const bool isVoiced = text.VoiceOver.clip && SoundManager::shared && SoundManager::shared->IsVoiceOverOn();
  return {Value(text.LocalizedText), isVoiced ? std::optional(text.VoiceOver) : std::nullopt};
}

std::vector<Narrative> LocationTextExtensions::ConvertToNarrative(const std::vector<LocationText>& texts) {
  std::vector<Narrative> narratives;
  for (const LocationText& text : texts) narratives.push_back(ConvertToNarrative(text));
  return narratives;
}

}  // namespace core
