#pragma once

#include "engine/binding/type.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Lets a drag that begins on it through to the world behind, as a press there: for a part of the interface that
/// takes every tap, such as the panel of a line of speech, but must not stop the player from moving what is in the
/// scene. A tap is still its own.
class PassesDragsOn : public Behaviour, public DragHandler {
 public:
  static void Describe(Type<PassesDragsOn>&) {}

 private:
  void OnBeginDrag(const PointerEvent&) override { Input::HandPressToWorld(); }
};

}  // namespace engine
