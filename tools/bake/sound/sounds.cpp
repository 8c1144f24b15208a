/*
 * Plans one Ogg file for each tune, effect and voiced line. Whatever the source, the work ends in
 * Add, which gives the plan a text of what the sound is made of and a closure that renders and
 * encodes it. The closures own copies of what they need, so they don't depend on the sources or on
 * the objects used while planning.
 */
#include "bake/sound/sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "bake/sound/effect.h"
#include "bake/sound/murmur.h"
#include "bake/sound/music.h"
#include "engine/audio/voice_name.h"

namespace bake {
namespace {

using engine::Data;

/// Raise it when a change to the code here changes what is heard.
constexpr int kVersion = 1;
constexpr const char* kVoicesFile = "audio/voices.yaml";
// The recipe text in Add leaves these out, so a new quality shows there only if kVersion is raised
// too.
constexpr float kMusicQuality = 0.3f, kEffectQuality = 0.5f, kVoiceQuality = 0.2f;

struct Sound {
  std::string origin, folder, name;
  std::string madeOf;  ///< All that `render` depends on.
  float quality;
  std::function<Signal()> render;
};

// The path is part of the recipe, so a renamed sound counts as a different one. `[=]` copies the
// whole Sound although it is passed by reference.
void Add(Plan& plan, const Sound& sound) {
  const std::string path = sound.folder + sound.name + ".ogg";
  plan.Add({.origin = sound.origin,
            .recipe = fmt::format("sound {} {}\n{}", kVersion, path, sound.madeOf),
            .make = [=] { return std::vector<Output>{{path, EncodeVorbis(sound.render(), sound.quality)}}; },
            .names = {{"Sound", sound.name, path}}});
}

std::string Origin(const Data& word) { return fmt::format("{}:{}: {}", word.File(), word.Line(), word.Text()); }

// The tune itself is all that the sound is made of. The path is captured for messages.
void PlanMusic(Plan& plan, const Source& source) {
  const std::string abc = source.Text();
  Add(plan, {source.path, source.Folder(), source.Name(), abc, kMusicQuality,
             [abc, path = source.path] { return RenderMusic(abc, path); }});
}

void PlanEffects(Plan& plan, const Source& source) {
  const Data file = source.Yaml();
  for (const Data::Entry& entry : file.Entries()) {
    plan.Try(Origin(entry.key), [&] {
      // It becomes the name of a file.
      const std::string& name = entry.key.Text();
      // The empty name needs its own test, because all_of is true of nothing. The unsigned char
      // matters, as isalnum is undefined for negative values.
      if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
        entry.key.Fail("a sound's name is made of letters, digits and _");
      }
      // Parsed while planning, so a mistake surfaces here and not when the sound is rendered.
      const Recipe recipe = Recipe::Parse(entry.value);
      Add(plan, {Origin(entry.key), source.Folder(), name, recipe.Text(), kEffectQuality,
                 [recipe] { return RenderEffect(recipe); }});
    });
  }
}

/// Finds the voiced texts wherever they are written. A line that is said twice is baked once.
class Murmurs {
 public:
  explicit Murmurs(Plan& plan) : plan(plan) {}

  void ReadVoices(const Data& file) {
    // If a name comes twice, emplace keeps the first voice.
    for (const auto& [name, voice] : file.Entries()) voices.emplace(name.Text(), Voice::Parse(voice));
  }

  // Walks down lists and the values of maps. A map with both "voice" and "en" is a spoken text and
  // is not searched any deeper; one with just one of them is walked like any other.
  void Search(const Data& data) {
    if (data.IsList()) {
      for (const Data& item : data.Items()) Search(item);
    } else if (data.IsMap() && data.Find("voice") && data.Find("en")) {
      plan.Try(data.File(), [&] { AddLine(data["voice"], data["en"].Text()); });
    } else if (data.IsMap()) {
      for (const Data::Entry& entry : data.Entries()) Search(entry.value);
    }
  }

 private:
  void AddLine(const Data& speaker, const std::string& line) {
    // Checked first for a message that points at the speaker; voices.at would throw an exception
    // without a place.
    if (!voices.contains(speaker.Text())) {
      speaker.Fail(fmt::format("there is no voice \"{}\" in {}", speaker.Text(), kVoicesFile));
    }
    const Voice voice = voices.at(speaker.Text());
    const std::string name = engine::VoiceClipName(speaker.Text(), line);
    // The clip's name decides what counts as a repeat. The first place found remains the origin.
    if (!planned.insert(name).second) return;
    // The voice's values go in with the line, so tuning a voice changes the recipe of each line it
    // speaks.
    Add(plan, {Origin(speaker), "voices/", name, voice.Text() + "\n" + line, kVoiceQuality,
               [voice, line] { return RenderMurmur(voice, line); }});
  }

  Plan& plan;
  std::map<std::string, Voice> voices;
  std::set<std::string> planned;
};

}  // namespace

void PlanSounds(Plan& plan) {
  plan.ForEach(".abc", [&](const Source& source) { PlanMusic(plan, source); });
  plan.ForEach(".sounds.yaml", [&](const Source& source) { PlanEffects(plan, source); });

  Murmurs murmurs(plan);
  // Must come before the search, as AddLine looks the speakers up. Without the file there are no
  // voices, and any voiced text fails.
  if (const Source* voices = plan.Find(kVoicesFile)) plan.Try(kVoicesFile, [&] { murmurs.ReadVoices(voices->Yaml()); });
  plan.ForEach(".yaml", [&](const Source& source) {
    // Searching the raw text first spares parsing files that never mention a voice.
    if (source.Text().find("voice") != std::string::npos) murmurs.Search(source.Yaml());
  });
}

}  // namespace bake
