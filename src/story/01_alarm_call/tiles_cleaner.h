#pragma once

#include "location/items/item_def_click.h"

namespace story::alarm_call {

using namespace location;

/// The dirt on the bathroom tiles: first sprayed, then wiped off the drawing under it. All of it runs on tweens, so it
/// goes on when the player leaves the room.
class TilesCleaner : public Behaviour {
 public:
  static void Describe(Type<TilesCleaner>& type);

  void OnLiquidPlaced();
  void OnTowelPlaced();

 private:
  void Spray();
  void Scrub();

  Ref<SpriteRenderer> _dirtSR, _foamSR;
  Ref<Node> _liquidAnim;
  Ref<Node> _towelTr;
  Ref<ItemDefClick> _findableDrawing;
  SoundInfo _spraySoundInfo, _towelSoundInfo;
};

}  // namespace story::alarm_call
