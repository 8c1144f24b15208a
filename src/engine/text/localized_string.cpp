/*
 * Turns a content value into one immutable line that its copies share, and fills the placeholders
 * in when the text is read. The constructor follows a key to its definition, checks the field
 * names and collects the words in the order of Locale::Available(), so a locale index picks them
 * directly. Get looks the selected language up at each call, so a new choice shows the next time
 * it is called.
 */
#include "engine/text/localized_string.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/text/locale.h"

namespace engine {
namespace {

/// A placeholder without a value stays as it is written, and a value is never searched for more.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  const char* const end = pattern.data() + pattern.size();
  for (const char* at = pattern.data(); at != end; ++at) {
    size_t index = 0;
    if (*at == '{') {
      // Only digits closed by '}' count. With the single value "7", "{0}/{1}" becomes "7/{1}":
      // index 1 is out of range, so its brace is copied like any other character.
      const auto [close, error] = std::from_chars(at + 1, end, index);
      if (error == std::errc() && close != end && *close == '}' && index < values.size()) {
        text += values[index];
        // The loop's own ++at then steps past the brace.
        at = close;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

}  // namespace

struct LocalizedString::Line {
  std::vector<std::string> words;  ///< By locale.
  AudioClip voice;
  std::string key;
};

LocalizedString::LocalizedString(const Data& data) {
  if (data.IsNull() || (data.IsScalar() && data.Text() == "none")) return;
  const Data text = data.IsScalar() ? Content::Definition(Content::Named(ContentKind::Text, data)) : data;
  if (!text.IsMap()) data.Fail("expected one text, as {en: \"...\", es: \"...\"}");

  for (const auto& [key, value] : text.Entries()) {
    const auto locales = Locale::Available();
    const bool isLanguage = std::ranges::find(locales, key.Text(), &LocaleInfo::code) != locales.end();
    if (!isLanguage && key.Text() != "voice") key.Fail("\"" + key.Text() + "\" is not a language; quote the words");
  }

  Line read;
  for (const LocaleInfo& locale : Locale::Available()) {
    const Data* words = text.Find(locale.code);
    if (!words) text.Fail("this text has no \"" + locale.code + "\"");
    read.words.push_back(words->Text());
  }
  read.voice = AudioClip::VoiceOf(text);
  if (data.IsScalar()) read.key = data.Text();
  line = std::make_shared<const Line>(std::move(read));
}

LocalizedString LocalizedString::Named(std::string_view key) {
  const Content::Entry* entry = Content::Find(ContentKind::Text, key);
  if (!entry) throw ContentError(fmt::format("There is no text \"{}\"", key));
  LocalizedString named(Content::Definition(*entry));
  // A line read from a map has no key, and it is const, so a copy with the key takes its place. An
  // empty text stays empty.
  if (named.line)
    named.line = std::make_shared<const Line>(Line{named.line->words, named.line->voice, std::string(key)});
  return named;
}

// The view points into the shared line and is valid only while some copy still holds that line.
std::string_view LocalizedString::Key() const { return line ? line->key : std::string_view(); }

std::string LocalizedString::Get() const { return In(Locale::SelectedIndex()); }

std::string LocalizedString::In(int locale) const { return line ? Fill(line->words.at(locale), arguments) : ""; }

AudioClip LocalizedString::Voice() const { return line ? line->voice : AudioClip(); }

void Read(Loader&, const Data& data, LocalizedString& value) { value = LocalizedString(data); }

}  // namespace engine
