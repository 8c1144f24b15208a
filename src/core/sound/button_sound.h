#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/binding/type.h"

namespace core {

/// Plays a sound when its object's button is clicked: `ButtonSound: back`.
class ButtonSound : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonSound>& type);

  engine::AudioClip clip;
};

}  // namespace core
