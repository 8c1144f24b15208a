#pragma once

#include "core/narrative/narrative.h"
#include "engine/text/localized_string.h"

namespace core {

/// A line in every language, with its voice-over if it has one. As a field it is written like a `LocalizedString`; a
/// list of them may also be the key of a list in a texts file.
struct LocationText {
  LocationText() = default;
  explicit LocationText(LocalizedString text) : LocalizedText(std::move(text)), VoiceOver{LocalizedText.Voice()} {}

  LocalizedString LocalizedText;
  SoundInfo VoiceOver;
  bool useKeysList = true;
  bool showHints = false;
};

void Read(Loader& loader, const Data& data, LocationText& text);
void Read(Loader& loader, const Data& data, std::vector<LocationText>& texts);

struct LocationTextExtensions {
  /// In the selected language; a warning in words for an empty one.
  static std::string Value(const LocalizedString& text);
  static bool IsAvailable(const LocalizedString& text) { return !text.IsEmpty(); }

  /// Voiced only while the player has voice-over switched on.
  static Narrative ConvertToNarrative(const LocationText& text);
  static std::vector<Narrative> ConvertToNarrative(const std::vector<LocationText>& texts);
};

}  // namespace core
