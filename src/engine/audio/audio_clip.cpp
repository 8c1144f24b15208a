/*
 * Turns a path, a name, a voiced text or a content field into a clip that shares its recording. An
 * empty clip holds a null pointer, which the accessors check for.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/recording.h"
#include "engine/audio/voice_name.h"
#include "engine/content/content.h"

namespace engine {

AudioClip::AudioClip(const std::string& path) : recording(Content::Shared<Recording>(path)) {}

AudioClip AudioClip::Named(std::string_view name, std::string_view from) {
  const Content::Entry* entry = Content::Find(ContentKind::Sound, name, from);
  if (!entry) throw Error(fmt::format("There is no sound \"{}\"", name));
  return AudioClip(entry->path);
}

AudioClip AudioClip::VoiceOf(const Data& text) {
  if (!text.IsMap() || !text.Find("voice")) return {};
  // The name is made from the voice and the English text, so a change to either looks for a
  // different sound.
  const auto* entry = Content::Find(ContentKind::Sound, VoiceClipName(text["voice"].Text(), text["en"].Text()));
  // A voice-over that is not listed gives an empty clip, where `Named` would throw.
  return entry ? AudioClip(entry->path) : AudioClip();
}

std::string_view AudioClip::Name() const { return recording ? recording->name : std::string_view(); }

float AudioClip::Length() const { return recording ? float(recording->Length()) : 0; }

void Read(Loader&, const Data& data, AudioClip& clip) {
  const bool isNone = data.IsNull() || data.Text() == "none";
  clip = isNone ? AudioClip() : AudioClip(Content::Named(ContentKind::Sound, data).path);
}

}  // namespace engine
